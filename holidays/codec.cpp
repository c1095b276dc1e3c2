// SPDX-License-Identifier: GPL-3.0-or-later
#include "holidays/codec.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "holidays/cp1251.h"

namespace orbelin::holidays {
namespace {

constexpr std::int16_t kTrue = -1;  // bytes FF FF
constexpr std::int16_t kFalse = 0;

// Sequential little-endian writer over one record's bytes; every write
// checks that it fits.
class Writer {
 public:
  explicit Writer(std::span<std::uint8_t> out) : out_(out) {}

  bool Fits(std::size_t n) const { return n <= out_.size() - pos_; }
  void U8(std::uint8_t v) { out_[pos_++] = v; }
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v & 0xFF));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void I16(std::int16_t v) { U16(static_cast<std::uint16_t>(v)); }
  void Bytes(std::string_view bytes) {
    std::copy(bytes.begin(), bytes.end(), out_.begin() + static_cast<std::ptrdiff_t>(pos_));
    pos_ += bytes.size();
  }

 private:
  std::span<std::uint8_t> out_;
  std::size_t pos_ = 0;
};

// Sequential little-endian reader; every read checks the bytes are there.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}

  bool Has(std::size_t n) const { return n <= in_.size() - pos_; }
  std::uint8_t U8() { return in_[pos_++]; }
  std::uint16_t U16() {
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
  }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::string_view Bytes(std::size_t n) {
    const std::string_view bytes(reinterpret_cast<const char*>(in_.data()) + pos_, n);
    pos_ += n;
    return bytes;
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
};

// Writes length and text, if they fit.
RecordStatus PutText(Writer& w, const std::string& utf8, std::size_t maxBytes) {
  const std::optional<std::string> bytes = Utf8ToCp1251(utf8);
  if (!bytes) return RecordStatus::EncodingFailed;
  if (bytes->size() > maxBytes) return RecordStatus::TextTooLong;
  if (!w.Fits(2 + bytes->size())) return RecordStatus::RecordFull;
  w.U16(static_cast<std::uint16_t>(bytes->size()));
  w.Bytes(*bytes);
  return RecordStatus::Ok;
}

std::uint16_t U16At(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Week, weekday, length, text, flag.
constexpr std::size_t kEntryFieldBytes = 6;
constexpr std::uint8_t kMaxWeekday = 7;

// Where the moveable entry that starts at `at` ends, or 0 when it cannot be
// read there: a field out of range or past the bytes. `strict` also asks
// what the program itself always writes (week and weekday both set or both
// 0, the flag -1 or 0): the test for a place where entries start again.
std::size_t EntryEnd(std::span<const std::uint8_t> b, std::size_t at, bool strict) {
  if (b.size() - at < 4) return 0;
  const std::uint8_t week = b[at];
  const std::uint8_t weekday = b[at + 1];
  const std::size_t length = U16At(b, at + 2);
  if (week > kLastWeekOfMonth || weekday > kMaxWeekday || length > kMoveableTextMax) return 0;
  if (strict && (week == 0) != (weekday == 0)) return 0;
  const std::size_t end = at + kEntryFieldBytes + length;
  if (end > b.size()) return 0;
  if (strict) {
    const std::uint16_t flag = U16At(b, end - 2);
    if (flag != 0 && flag != 0xFFFF) return 0;
  }
  return end;
}

// True when `count` entries read strictly one after another from `at`.
bool EntriesReadFrom(std::span<const std::uint8_t> b, std::size_t at, int count) {
  for (int k = 0; k < count; ++k) {
    at = EntryEnd(b, at, true);
    if (at == 0) return false;
  }
  return true;
}

// Where the entries after a damaged one at `at` start, 0 when nowhere: the
// end its fields give when its length is in range, else the first place
// after a whole entry's fields and a flag (every entry ends in one) from
// which the remaining `after` entries read strictly. Without the flag the
// zero filler after the last entry would read as entries from almost any
// place, and the good entries after the damaged one would be taken for it.
std::size_t NextEntryAfterDamage(std::span<const std::uint8_t> b, std::size_t at, int after) {
  if (b.size() - at >= 4) {
    const std::size_t length = U16At(b, at + 2);
    const std::size_t end = at + kEntryFieldBytes + length;
    if (length <= kMoveableTextMax && end <= b.size()) return end;
  }
  if (after == 0) return 0;
  for (std::size_t q = at + kEntryFieldBytes; q < b.size(); ++q) {
    const std::uint16_t flag = U16At(b, q - 2);
    if ((flag == 0 || flag == 0xFFFF) && EntriesReadFrom(b, q, after)) return q;
  }
  return 0;
}

std::string RawBytes(std::span<const std::uint8_t> b, std::size_t from, std::size_t to) {
  return std::string(reinterpret_cast<const char*>(b.data()) + from, to - from);
}

bool AllZeros(std::string_view bytes, std::size_t from) {
  return bytes.find_first_not_of('\0', from) == std::string_view::npos;
}

}  // namespace

std::string EntryBytes(const MoveableHolidayEntry& entry) {
  if (entry.damaged) return entry.raw;
  const std::string text = Utf8ToCp1251(entry.text).value_or(std::string());
  std::string bytes{static_cast<char>(entry.weekOfMonth), static_cast<char>(entry.weekday),
                    static_cast<char>(text.size() & 0xFF), static_cast<char>(text.size() >> 8)};
  bytes += text;
  bytes += entry.isRedDay ? std::string("\xFF\xFF", 2) : std::string("\0\0", 2);
  return bytes;
}

bool KeepsBytes(std::string_view kept, const MoveableHolidayEntry& now) {
  const std::string bytes = EntryBytes(now);
  return bytes.compare(0, kept.size(), kept) == 0 && AllZeros(bytes, kept.size());
}

namespace {

bool SameFileText(const std::string& a, const std::string& b) {
  return Utf8ToCp1251(a) == Utf8ToCp1251(b);
}

// Where entries start again after a damaged one is found by reading on, so
// new holidays written after kept bytes could be misread as their
// continuation. True when `out` reads back as `month` was meant: every
// damaged entry's bytes where they were (a record the file ended inside may
// gain zeros), every readable entry as it is.
bool ReadsAsWritten(const MoveableHolidayMonth& month,
                    std::span<const std::uint8_t, kMoveableRecordLength> out) {
  MoveableHolidayMonth back;
  DecodeMoveable(out, back);
  for (std::size_t i = 0; i < month.entries.size(); ++i) {
    const MoveableHolidayEntry& w = month.entries[i];
    const MoveableHolidayEntry& r = back.entries[i];
    if (w.damaged && w.raw.empty()) {
      if (r.damaged ? !AllZeros(r.raw, 0) : !IsFreeEntry(r)) return false;
    } else if (w.damaged) {
      if (!KeepsBytes(w.raw, r)) return false;
    } else if (r.damaged || r.weekOfMonth != w.weekOfMonth || r.weekday != w.weekday ||
               r.isRedDay != w.isRedDay || !SameFileText(r.text, w.text)) {
      return false;
    }
  }
  return true;
}

}  // namespace

FixedHolidayRecord InitialFixedRecord(int recordNumber) {
  return {static_cast<std::int16_t>(recordNumber), false, std::string(kFixedTextMax, ' ')};
}

MoveableHolidayMonth InitialMoveableMonth(int month) {
  MoveableHolidayMonth record{static_cast<std::int16_t>(month), {}};
  for (MoveableHolidayEntry& entry : record.entries) entry.text.assign(kMoveableTextMax, ' ');
  return record;
}

FixedHolidayRecord EmptyFixedRecord(int recordNumber) {
  return {static_cast<std::int16_t>(recordNumber), false, {}};
}

MoveableHolidayMonth EmptyMoveableMonth(int month) {
  return {static_cast<std::int16_t>(month), {}};
}

RecordStatus EncodeFixed(const FixedHolidayRecord& record,
                         std::span<std::uint8_t, kFixedRecordLength> out) {
  static_assert(6 + kFixedTextMax <= kFixedRecordLength);
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  if (record.damaged) return RecordStatus::Damaged;  // no text to write
  Writer w(out);
  w.I16(record.dayIndex);
  w.I16(record.isRedDay ? kTrue : kFalse);
  return PutText(w, record.text, kFixedTextMax);
}

RecordStatus EncodeMoveable(const MoveableHolidayMonth& month,
                            std::span<std::uint8_t, kMoveableRecordLength> out) {
  // 2 + 15 * (4 + 500 + 2) = 7592 bytes at most, kept bytes of damaged
  // entries aside.
  static_assert(2 + kMoveableEntryCount * (kEntryFieldBytes + kMoveableTextMax) <=
                kMoveableRecordLength);
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  Writer w(out);
  w.I16(month.month);
  for (const MoveableHolidayEntry& entry : month.entries) {
    if (entry.damaged) {
      if (!w.Fits(entry.raw.size())) return RecordStatus::RecordFull;
      w.Bytes(entry.raw);
      continue;
    }
    if (!w.Fits(2)) return RecordStatus::RecordFull;
    w.U8(entry.weekOfMonth);
    w.U8(entry.weekday);
    if (RecordStatus s = PutText(w, entry.text, kMoveableTextMax); s != RecordStatus::Ok) {
      return s;
    }
    if (!w.Fits(2)) return RecordStatus::RecordFull;
    w.I16(entry.isRedDay ? kTrue : kFalse);
  }
  if (std::any_of(month.entries.begin(), month.entries.end(),
                  [](const MoveableHolidayEntry& e) { return e.damaged; }) &&
      !ReadsAsWritten(month, out)) {
    return RecordStatus::Damaged;
  }
  return RecordStatus::Ok;
}

RecordStatus DecodeFixed(std::span<const std::uint8_t> bytes, FixedHolidayRecord& out, Texts texts) {
  out = FixedHolidayRecord{};
  if (bytes.empty()) return RecordStatus::BeyondEnd;
  Reader r(bytes.first(std::min(bytes.size(), kFixedRecordLength)));
  out.damaged = true;
  if (!r.Has(2)) return RecordStatus::Damaged;
  out.dayIndex = r.I16();
  if (!r.Has(2)) return RecordStatus::Damaged;
  // Any non-zero flag counts as set, as the file's Boolean convention has it.
  out.isRedDay = r.I16() != kFalse;
  if (!r.Has(2)) return RecordStatus::Damaged;
  const std::size_t length = r.U16();
  if (length > kFixedTextMax || !r.Has(length)) return RecordStatus::Damaged;
  out.damaged = false;
  if (texts == Texts::Leave) return RecordStatus::Ok;
  out.damaged = true;
  std::optional<std::string> text = Cp1251ToUtf8(r.Bytes(length));
  if (!text) return RecordStatus::EncodingFailed;
  out.text = std::move(*text);
  out.damaged = false;
  return RecordStatus::Ok;
}

RecordStatus DecodeMoveable(std::span<const std::uint8_t> bytes, MoveableHolidayMonth& out,
                            Texts texts) {
  out = MoveableHolidayMonth{};
  if (bytes.empty()) return RecordStatus::BeyondEnd;
  const std::span<const std::uint8_t> b =
      bytes.first(std::min(bytes.size(), kMoveableRecordLength));
  if (b.size() < 2) return RecordStatus::Ok;  // a torn month number holds no holiday
  out.month = static_cast<std::int16_t>(U16At(b, 0));
  bool damaged = false;
  std::size_t pos = 2;
  for (int i = 0; i < kMoveableEntryCount; ++i) {
    if (pos == b.size()) break;  // the rest lies past the file's end
    MoveableHolidayEntry& entry = out.entries[static_cast<std::size_t>(i)];
    if (const std::size_t end = EntryEnd(b, pos, false); end != 0) {
      entry.weekOfMonth = b[pos];
      entry.weekday = b[pos + 1];
      if (texts == Texts::Decode) {
        std::optional<std::string> text = Cp1251ToUtf8(RawBytes(b, pos + 4, end - 2));
        if (!text) return RecordStatus::EncodingFailed;
        entry.text = std::move(*text);
      }
      entry.isRedDay = U16At(b, end - 2) != 0;
      pos = end;
      continue;
    }
    damaged = true;
    entry.damaged = true;
    const int after = kMoveableEntryCount - 1 - i;
    if (const std::size_t next = NextEntryAfterDamage(b, pos, after); next != 0) {
      entry.raw = RawBytes(b, pos, next);
      pos = next;
      continue;
    }
    // Nothing after it reads: the rest of the record is this entry's. Its
    // trailing zeros are left to the filler the writer puts back.
    std::size_t to = b.size();
    while (to > pos && b[to - 1] == 0) --to;
    entry.raw = RawBytes(b, pos, to);
    for (int k = i + 1; k < kMoveableEntryCount; ++k) {
      out.entries[static_cast<std::size_t>(k)].damaged = true;
    }
    break;
  }
  return damaged ? RecordStatus::Damaged : RecordStatus::Ok;
}

}  // namespace orbelin::holidays
