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
  JsonWriter& Str(std::string_view value);
  // A text's display lines as a string (AppendJsonLines).
  JsonWriter& Lines(std::string_view text);
  JsonWriter& Raw(std::string_view value);
  JsonWriter& Bool(bool value);
  JsonWriter& Int(long value);
  JsonWriter& Str(std::string_view key, std::string_view value) { return Key(key).Str(value); }

 private:
  // Separates a value from the one before it in an array.
  void Next();
  std::string& out_;
  static constexpr int kDepth = 8;
  bool empty_[kDepth] = {};  // the open object or array has nothing yet
  bool array_[kDepth] = {};
  int depth_ = 0;
};

}  // namespace orbelin::cli
