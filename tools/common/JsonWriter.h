// A small JSON writer: nested objects and arrays, indented, strings escaped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  // Arrays of numbers read best on one line; arrays of objects get a line per entry.
  void BeginArray(bool oneLine = false);
  void EndArray();
  // The name of the next member of the object being written.
  void Key(std::string_view name);
  void Number(std::int64_t value);
  void String(std::string_view utf8);

  const std::string& Text() const { return out_; }

 private:
  struct Level {
    bool oneLine;
    bool empty = true;
  };

  void BeforeValue();
  void NewLine();
  void Close(char bracket);

  std::string out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

// The text as a JSON string literal, quotes included; control characters are escaped (a carriage return as \r).
std::string JsonQuoted(std::string_view utf8);

}  // namespace velmora
