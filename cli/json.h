// SPDX-License-Identifier: GPL-3.0-or-later
// A small JSON writer for the command-line tool's output.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbelin::cli {

// A JSON string literal; carriage returns and line feeds of day texts become
// "\n", other control characters (C0, DEL, C1) \u escapes and each byte of
// malformed UTF-8 U+FFFD.
std::string JsonString(std::string_view text);
// Bytes of ASCII that stand for themselves in a JSON string.
constexpr bool PlainInString(unsigned char c) {
  return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
}

// JsonString appended to out.
void AppendJsonString(std::string& out, std::string_view text);
// JsonString of the text's display lines (view::DisplayLines: each CR a
// line feed, without the last one), appended to out without a copy.
void AppendJsonLines(std::string& out, std::string_view text);

// {"k": v, ...} from already written values, in the order given.
class JsonObject {
 public:
  JsonObject& Raw(std::string_view key, std::string_view value);
  JsonObject& Str(std::string_view key, std::string_view value);
  JsonObject& Int(std::string_view key, long value);
  JsonObject& Bool(std::string_view key, bool value);
  std::string Done() const;

 private:
  JsonObject& Key(std::string_view key);
  std::string body_;
};

std::string JsonArray(const std::vector<std::string>& values);

// Writes objects and arrays straight into out, in the layout of JsonObject
// and JsonArray, for output too long to build from parts.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}
  JsonWriter& Open();        // {
  JsonWriter& Close();       // }
  JsonWriter& OpenArray();   // [
  JsonWriter& CloseArray();  // ]
  // The key of the next member of the open object.
  JsonWriter& Key(std::string_view key);
  // A key written in the program's source, as most are: its length is known
  // where it is written, so its check and copy take no loop at run time.
  template <std::size_t N>
  JsonWriter& Key(const char (&key)[N]) {
    constexpr std::size_t kSize = N - 1;
    if constexpr (kSize > kShortKey) {
      return Key(std::string_view(key, kSize));
    } else {
      bool plain = true;
      for (std::size_t i = 0; i < kSize; ++i)
        plain &= PlainInString(static_cast<unsigned char>(key[i]));
      if (!plain) return Key(std::string_view(key, kSize));
      char buf[kSize + 6];
      std::size_t n = KeySeparator(buf);
      buf[n++] = '"';
      for (std::size_t i = 0; i < kSize; ++i) buf[n++] = key[i];
      buf[n++] = '"', buf[n++] = ':', buf[n++] = ' ';
      out_.append(buf, n);
      return *this;
    }
  }
  JsonWriter& Str(std::string_view value);
  // A text's display lines as a string (AppendJsonLines).
  JsonWriter& Lines(std::string_view text);
  JsonWriter& Raw(std::string_view value);
  JsonWriter& Bool(bool value);
  JsonWriter& Int(long value);
  JsonWriter& Str(std::string_view key, std::string_view value) { return Key(key).Str(value); }
  template <std::size_t N>
  JsonWriter& Str(const char (&key)[N], std::string_view value) {
    return Key(key).Str(value);
  }

 private:
  // Separates a value from the one before it in an array.
  void Next();
  // ", " into buf when the open object has a member already; its length.
  std::size_t KeySeparator(char* buf) {
    std::size_t n = 0;
    if (depth_ > 0 && depth_ <= kDepth) {
      if (!empty_[depth_ - 1]) buf[n++] = ',', buf[n++] = ' ';
      empty_[depth_ - 1] = false;
    }
    return n;
  }
  static constexpr std::size_t kShortKey = 40;
  std::string& out_;
  static constexpr int kDepth = 8;
  bool empty_[kDepth] = {};  // the open object or array has nothing yet
  bool array_[kDepth] = {};
  int depth_ = 0;
};

}  // namespace orbelin::cli
