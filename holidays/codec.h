// SPDX-License-Identifier: GPL-3.0-or-later
// Byte layout of the two holiday files: fixed-length records, little-endian
// integers, texts as an unsigned 16-bit length and Windows-1251 bytes,
// Booleans as -1 and 0. Bytes after a record's last field are filler,
// written as zeros and ignored on reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "holidays/records.h"

namespace orbelin::holidays {

// Consthol.dat: record n (1..367) is the day with DayIndex n; 367 is never
// used but exists. Fields: DayIndex i16 @0, IsRedDay i16 @2, length u16 @4,
// text @6.
inline constexpr std::size_t kFixedRecordLength = 1014;
inline constexpr int kFixedRecordCount = 367;
inline constexpr std::size_t kFixedTextMax = 1000;  // bytes, one per character

// Movehol.dat: record n (1..12) is month n. Fields: Month i16 @0, then 15
// entries packed one after another, each WeekOfMonth u8 @0, Weekday u8 @1,
// length u16 @2, text @4, IsRedDay i16 @4 + length.
inline constexpr std::size_t kMoveableRecordLength = 8012;
inline constexpr int kMoveableRecordCount = 12;
inline constexpr std::size_t kMoveableTextMax = 500;

enum class RecordStatus {
  Ok,
  BadRecordNumber,  // outside 1..367 or 1..12; nothing read or written
  NoFile,           // the file could not be opened at all
  ReadOnly,         // the file is open for reading only; nothing written
  BeyondEnd,        // the record lies past the end of the file
  Damaged,          // read: entries left out as unreadable, the rest read;
                    // write: refused, it would cover a text that could not be read
  RecordFull,       // the kept bytes of damaged entries leave no room; nothing written
  TextTooLong,      // a text to write is longer than its maximum; nothing written
  EncodingFailed,   // the system has no Windows-1251 converter
  IoError,          // the system refused a read, write or flush
};

// The records a new file is filled with: the day index or month, no red
// mark, and texts of 1000 or 500 spaces.
FixedHolidayRecord InitialFixedRecord(int recordNumber);
MoveableHolidayMonth InitialMoveableMonth(int month);

// What a record that cannot be read reads as: the record number and no
// holidays.
FixedHolidayRecord EmptyFixedRecord(int recordNumber);
MoveableHolidayMonth EmptyMoveableMonth(int month);

// Fill a whole record (fields, then zero filler); a damaged moveable entry
// is written as its `raw` bytes. Damaged: the record would not read back
// as given (the entries after kept bytes would be misread), RecordFull: the
// kept bytes leave no room. Anything but Ok leaves `out` unspecified and
// must not be written.
RecordStatus EncodeFixed(const FixedHolidayRecord& record,
                         std::span<std::uint8_t, kFixedRecordLength> out);
RecordStatus EncodeMoveable(const MoveableHolidayMonth& month,
                            std::span<std::uint8_t, kMoveableRecordLength> out);

// Read a record field by field from the bytes the file holds for it: at
// most the record length, fewer when the file ends inside it. `out` is
// always set. Ok: every field read (missing filler, and moveable entries
// that lie wholly past the file's end, read as nothing). Damaged: the
// fields that could be read are in `out`, the rest marked `damaged`:
// a fixed text whose length runs past its field or the bytes given; a
// moveable entry whose week (over 5), weekday (over 7) or length (over 500,
// or past the bytes given) is out of range. After a bad length the reader
// looks for the place where the following entries read consistently, so
// that one bad entry does not take the rest of the month with it; the bytes
// it skips are the damaged entry's `raw`. BeyondEnd: no bytes at all.
// Texts::Leave reads the layout alone, to tell damage without the cost of
// converting the texts: they stay empty.
enum class Texts { Decode, Leave };
RecordStatus DecodeFixed(std::span<const std::uint8_t> bytes, FixedHolidayRecord& out,
                         Texts texts = Texts::Decode);
RecordStatus DecodeMoveable(std::span<const std::uint8_t> bytes, MoveableHolidayMonth& out,
                            Texts texts = Texts::Decode);

// The bytes an entry takes in its record: its fields, or `raw` when damaged.
std::string EntryBytes(const MoveableHolidayEntry& entry);
// True when `now` holds the `kept` bytes of a damaged entry where they were:
// its bytes begin with them and only zeros follow (the zeros that complete
// a record the file ended inside; the entry may then read whole).
bool KeepsBytes(std::string_view kept, const MoveableHolidayEntry& now);

}  // namespace orbelin::holidays
