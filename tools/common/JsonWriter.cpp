// A small JSON writer: nested objects and arrays, indented, strings escaped.
#include "JsonWriter.h"

#include <cstdio>

namespace velmora {

std::string JsonQuoted(std::string_view utf8) {
  std::string quoted = "\"";
  for (const char c : utf8) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\b': quoted += "\\b"; break;
      case '\f': quoted += "\\f"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        // The cast keeps bytes of 0x80 and above, which are negative where char is signed, from
        // counting as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          quoted += escaped;
        } else {
          quoted += c;  // UTF-8 passes through unchanged
        }
    }
  }
  return quoted + "\"";
}

void JsonWriter::NewLine() {
  out_ += '\n';
  out_.append(2 * levels_.size(), ' ');
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty()) return;
  Level& level = levels_.back();
  // A Key just before this value has already placed it, so there is no comma and no newline;
  // one-line arrays separate with ", ".
  if (!level.empty) out_ += level.oneLine ? ", " : ",";
  if (!level.oneLine) NewLine();
  level.empty = false;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  levels_.push_back(Level{false});
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray(bool oneLine) {
  BeforeValue();
  out_ += '[';
  // An array nested in a one-line array stays on one line.
  const bool insideOneLine = !levels_.empty() && levels_.back().oneLine;
  levels_.push_back(Level{oneLine || insideOneLine});
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Close(char bracket) {
  // The level is copied and popped before NewLine, so the bracket is indented to its opener's
  // depth; an empty container closes as {} or [].
  const Level level = levels_.back();
  levels_.pop_back();
  if (!level.empty && !level.oneLine) NewLine();
  out_ += bracket;
  if (levels_.empty()) out_ += '\n';
}

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  out_ += JsonQuoted(name);
  out_ += ": ";
  // This makes the next BeforeValue skip the separator.
  afterKey_ = true;
}

void JsonWriter::Number(std::int64_t value) {
  BeforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  out_ += JsonQuoted(utf8);
}

}  // namespace velmora
