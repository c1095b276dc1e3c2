// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json.h"

#include <array>
#include <cstdio>

#include "cli/output.h"

namespace orbelin::cli {

namespace {

constexpr std::array<bool, 128> kPlain = [] {
  std::array<bool, 128> plain{};
  for (int c = 0; c < 128; ++c)
    plain[static_cast<std::size_t>(c)] = PlainInString(static_cast<unsigned char>(c));
  return plain;
}();

}  // namespace

namespace {

// JSON string escapes; with eachCrALine, a CR before a LF is a line of its
// own (as DisplayLines makes it) instead of one break with the LF.
void AppendEscaped(std::string& out, std::string_view text, bool eachCrALine) {
  out += '"';
  const std::size_t size = text.size();
  // Keys and short values are plain ASCII: checked here, written at once.
  std::size_t i = 0;
  while (i < size && static_cast<unsigned char>(text[i]) < 0x80 &&
         kPlain[static_cast<unsigned char>(text[i])])
    ++i;
  out.append(text.data(), i);
  while (i < size) {
    const std::size_t run = PassingRunEnd(text, i, kPlain);
    out.append(text.data() + i, run - i);
    i = run;
    if (i == size) break;
    const char c = text[i];
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r':
        out += "\\n";
        if (!eachCrALine && i + 1 < size && text[i + 1] == '\n') ++i;  // CR LF is one break
        break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: {
        char32_t code = 0;
        const std::size_t n = Utf8SequenceLength(text, i, code);
        if (n == 0) {
          out += "\\ufffd";  // JSON text is UTF-8: a stray byte cannot pass
        } else {
          // A control character: C0, DEL or C1.
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(code));
          out += buf;
          i += n - 1;
        }
      }
    }
    ++i;
  }
  out += '"';
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) { AppendEscaped(out, text, false); }

void AppendJsonLines(std::string& out, std::string_view text) {
  // DisplayLines: every CR a line feed, the last line feed dropped.
  if (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  AppendEscaped(out, text, true);
}

std::string JsonString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  AppendJsonString(out, text);
  return out;
}

JsonObject& JsonObject::Key(std::string_view key) {
  if (!body_.empty()) body_ += ", ";
  AppendJsonString(body_, key);
  body_ += ": ";
  return *this;
}
JsonObject& JsonObject::Raw(std::string_view key, std::string_view value) {
  Key(key).body_ += value;
  return *this;
}
JsonObject& JsonObject::Str(std::string_view key, std::string_view value) {
  AppendJsonString(Key(key).body_, value);
  return *this;
}
JsonObject& JsonObject::Int(std::string_view key, long value) { return Raw(key, std::to_string(value)); }
JsonObject& JsonObject::Bool(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
std::string JsonObject::Done() const {
  std::string out;
  out.reserve(body_.size() + 2);
  out += '{';
  out += body_;
  out += '}';
  return out;
}

std::string JsonArray(const std::vector<std::string>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out += ", ";
    out += values[i];
  }
  return out + "]";
}

void JsonWriter::Next() {
  if (depth_ <= 0 || depth_ > kDepth || !array_[depth_ - 1]) return;
  if (!empty_[depth_ - 1]) out_ += ", ";
  empty_[depth_ - 1] = false;
}

JsonWriter& JsonWriter::Open() {
  Next();
  out_ += '{';
  if (depth_ < kDepth) empty_[depth_] = true, array_[depth_] = false;
  ++depth_;
  return *this;
}

JsonWriter& JsonWriter::Close() {
  out_ += '}';
  --depth_;
  return *this;
}

JsonWriter& JsonWriter::OpenArray() {
  Next();
  out_ += '[';
  if (depth_ < kDepth) empty_[depth_] = true, array_[depth_] = true;
  ++depth_;
  return *this;
}

JsonWriter& JsonWriter::CloseArray() {
  out_ += ']';
  --depth_;
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  // ", \"key\": " in one piece: a day's line has over fifty keys.
  char buf[64];
  std::size_t n = KeySeparator(buf);
  bool plain = key.size() <= sizeof buf - 6;
  for (std::size_t i = 0; plain && i < key.size(); ++i) {
    const auto c = static_cast<unsigned char>(key[i]);
    plain = c < 0x80 && kPlain[c];
  }
  if (!plain) {
    out_.append(buf, n);
    AppendJsonString(out_, key);
    out_ += ": ";
    return *this;
  }
  buf[n++] = '"';
  key.copy(buf + n, key.size());
  n += key.size();
  buf[n++] = '"', buf[n++] = ':', buf[n++] = ' ';
  out_.append(buf, n);
  return *this;
}

JsonWriter& JsonWriter::Str(std::string_view value) {
  Next();
  AppendJsonString(out_, value);
  return *this;
}

JsonWriter& JsonWriter::Lines(std::string_view text) {
  Next();
  AppendJsonLines(out_, text);
  return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view value) {
  Next();
  out_ += value;
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) { return Raw(value ? "true" : "false"); }
JsonWriter& JsonWriter::Int(long value) { return Raw(std::to_string(value)); }

}  // namespace orbelin::cli
