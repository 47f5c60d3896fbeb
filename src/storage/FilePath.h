// A file's path as the system's bytes. File names on Linux are bytes, not text: a name that is not UTF-8
// still names a file, and a QString cannot carry it back to the same bytes.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace velmora {

class FilePath {
 public:
  FilePath() = default;
  // The game's own paths are text; the tools take the bytes of their command line as they are.
  FilePath(const QString& path);  // NOLINT(google-explicit-constructor)
  FilePath(std::string native);   // NOLINT(google-explicit-constructor)
  FilePath(const char* native);   // NOLINT(google-explicit-constructor)

  const char* c_str() const { return native_.c_str(); }
  const std::string& Native() const { return native_; }
  bool IsEmpty() const { return native_.empty(); }

  // The path as text, for the windows and for Qt's own file classes.
  QString ToQString() const;

  // This path with suffix appended to its file name: "Save.Oxil" + ".bak".
  FilePath operator+(std::string_view suffix) const { return FilePath(native_ + std::string(suffix)); }
  // The file name in this folder.
  FilePath operator/(std::string_view name) const;
  // The folder that holds the file ("." for a bare name).
  FilePath Folder() const;
  // The last part of the path.
  std::string FileName() const;

  friend bool operator==(const FilePath&, const FilePath&) = default;

 private:
  std::string native_;
};

}  // namespace velmora
