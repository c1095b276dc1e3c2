// SPDX-License-Identifier: GPL-3.0-or-later
#include "holidays/cp1251.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orbelin::holidays {
namespace {

constexpr const char* kCp1251 = "WINDOWS-1251";
constexpr const char* kUtf8 = "UTF-8";

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Get() const { return cd_; }

 private:
  iconv_t cd_;
};

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes to step over at a character iconv refused: a whole well-formed
// sequence (a character outside the code page is one "?"), else one byte.
std::size_t Utf8Skip(const char* p, std::size_t left) {
  const auto lead = static_cast<unsigned char>(p[0]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  }
  if (length > left) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(p[i]))) return 1;
  }
  return length;
}

std::size_t SingleByteSkip(const char*, std::size_t) { return 1; }

// Eight bytes at a time: a record is mostly blanks, and every read of one
// asks this.
bool IsAscii(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, text.data() + i, sizeof w);
    if (w & 0x8080808080808080ull) return false;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  }
  return true;
}

std::optional<std::string> Convert(const char* to, std::string_view in, std::size_t expectedSize,
                                   std::size_t (*skip)(const char*, std::size_t)) {
  // Plain ASCII is the same in both; most texts are blanks.
  if (IsAscii(in)) return std::string(in);
  // Opening a converter costs more than converting a record; one per
  // direction and thread, its state reset before each text.
  thread_local Converter toCp1251(kCp1251, kUtf8);
  thread_local Converter toUtf8(kUtf8, kCp1251);
  Converter& converter = to == kCp1251 ? toCp1251 : toUtf8;
  if (!converter.Ok()) return std::nullopt;
  iconv(converter.Get(), nullptr, nullptr, nullptr, nullptr);

  std::string out(expectedSize + 1, '\0');
  // iconv's prototype takes a non-const input pointer but never writes through it.
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  std::size_t used = 0;
  // A null input flushes the converter's shift state once the text is done.
  bool flushed = false;
  while (!flushed) {
    char* outPtr = out.data() + used;
    std::size_t outLeft = out.size() - used;
    const bool flushing = inLeft == 0;
    const std::size_t result = flushing
                                   ? iconv(converter.Get(), nullptr, nullptr, &outPtr, &outLeft)
                                   : iconv(converter.Get(), &inPtr, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    used = static_cast<std::size_t>(outPtr - out.data());
    if (result != static_cast<std::size_t>(-1)) {
      flushed = flushing;
    } else if (error == E2BIG) {
      out.resize(out.size() * 2 + 16);
    } else if (!flushing && (error == EILSEQ || error == EINVAL)) {
      if (used == out.size()) out.resize(out.size() * 2 + 16);
      out[used++] = '?';
      const std::size_t n = skip(inPtr, inLeft);
      inPtr += n;
      inLeft -= n;
    } else {
      return std::nullopt;
    }
  }
  out.resize(used);
  return out;
}

}  // namespace

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  return Convert(kCp1251, utf8, utf8.size(), Utf8Skip);
}

std::optional<std::string> Cp1251ToUtf8(std::string_view cp1251) {
  // ASCII is the same in both, and a record is mostly its padding blanks:
  // only the text up to its last other byte goes through iconv.
  std::size_t end = cp1251.size();
  // Eight bytes at a time while none has its high bit set, then byte by byte.
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  for (std::uint64_t word; end >= sizeof word; end -= sizeof word) {
    std::memcpy(&word, cp1251.data() + end - sizeof word, sizeof word);
    if (word & kHighBits) break;
  }
  while (end > 0 && static_cast<unsigned char>(cp1251[end - 1]) < 0x80) --end;
  // No Windows-1251 character takes more than three bytes in UTF-8.
  std::optional<std::string> text =
      end == 0 ? std::string() : Convert(kUtf8, cp1251.substr(0, end), end * 3, SingleByteSkip);
  if (text) text->append(cp1251.substr(end));
  return text;
}

}  // namespace orbelin::holidays
