// A file's path as the system's bytes.
#include "storage/FilePath.h"

#include <QFile>

namespace velmora {

// QFile::encodeName turns the text into the bytes of the local file name encoding, and ToQString
// decodes them the same way.
FilePath::FilePath(const QString& path) : native_(QFile::encodeName(path).toStdString()) {}

FilePath::FilePath(std::string native) : native_(std::move(native)) {}

FilePath::FilePath(const char* native) : native_(native) {}

QString FilePath::ToQString() const { return QFile::decodeName(QByteArray::fromStdString(native_)); }

// A slash is added only when the path lacks one at its end: "data" / "a.Oxil" and "data/" /
// "a.Oxil" both give "data/a.Oxil". An empty path gives the bare name.
FilePath FilePath::operator/(std::string_view name) const {
  if (native_.empty()) return FilePath(std::string(name));
  return FilePath(native_ + (native_.back() == '/' ? "" : "/") + std::string(name));
}

// Trailing slashes are dropped, but never the last remaining one. "a/b/" gives "a", "/b" gives
// "/", and "b" gives ".".
FilePath FilePath::Folder() const {
  std::string_view path = native_;
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return FilePath(".");
  if (slash == 0) return FilePath("/");
  return FilePath(std::string(path.substr(0, slash)));
}

// "a/b/" gives "b"; "/" stays "/".
std::string FilePath::FileName() const {
  std::string_view path = native_;
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace velmora
