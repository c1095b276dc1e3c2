// SPDX-License-Identifier: GPL-3.0-or-later
#include "holidays/holiday_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <functional>
#include <system_error>
#include <utility>
#include <vector>

// Why a whole new file and a rename rather than a journal: the formats have
// no room for a header or a checksum, and other programs read these files
// without knowing any journal, so a record must never be half written in
// place, not even for the moment before a journal replay. A new file written
// beside the old one, flushed, and renamed over it (then the folder flushed)
// is seen by every reader, ours or not, as either the old file or the new
// one, after a kill or a power loss as well. The files are small (370 KB and
// 96 KB), so copying one per stored holiday costs a few milliseconds.

namespace orbelin::holidays {
namespace {

RecordStatus EncodeInitialFixed(int recordNumber, std::uint8_t* out) {
  return EncodeFixed(InitialFixedRecord(recordNumber),
                     std::span<std::uint8_t, kFixedRecordLength>(out, kFixedRecordLength));
}

RecordStatus EncodeInitialMoveable(int month, std::uint8_t* out) {
  return EncodeMoveable(InitialMoveableMonth(month),
                        std::span<std::uint8_t, kMoveableRecordLength>(out, kMoveableRecordLength));
}

struct Layout {
  const char* fileName;
  std::size_t recordLength;
  int recordCount;
  int recordsInUse;  // record 367 of Consthol.dat is never read
  RecordStatus (*encodeInitial)(int recordNumber, std::uint8_t* out);
};

constexpr Layout kFixedLayout{kFixedFileName, kFixedRecordLength, kFixedRecordCount, 366,
                              EncodeInitialFixed};
constexpr Layout kMoveableLayout{kMoveableFileName, kMoveableRecordLength, kMoveableRecordCount,
                                 kMoveableRecordCount, EncodeInitialMoveable};

off_t RecordOffset(const Layout& layout, int recordNumber) {
  return static_cast<off_t>(recordNumber - 1) * static_cast<off_t>(layout.recordLength);
}

// Reads up to `buffer.size()` bytes from `offset`; `got` is how many the
// file holds there.
bool ReadAt(int fd, std::span<std::uint8_t> buffer, off_t offset, std::size_t& got) {
  got = 0;
  while (got < buffer.size()) {
    const ssize_t n =
        pread(fd, buffer.data() + got, buffer.size() - got, offset + static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

RecordStatus ReadRecordBytes(int fd, const Layout& layout, int recordNumber,
                             std::span<std::uint8_t> buffer, std::size_t& got) {
  if (!ReadAt(fd, buffer.first(layout.recordLength), RecordOffset(layout, recordNumber), got)) {
    return RecordStatus::IoError;
  }
  return got == 0 ? RecordStatus::BeyondEnd : RecordStatus::Ok;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A holiday file must be a plain file; a folder or a device in its place
// is treated as a file that cannot be opened.
int OpenRegular(const std::filesystem::path& path, int flags) {
  // O_NONBLOCK keeps a named pipe in the file's place from blocking the open.
  const int fd = open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// The exclusive lock of all writers in one data folder, held for one write.
class WriteLock {
 public:
  explicit WriteLock(int fd) : fd_(fd) {
    while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        fd_ = -1;
        break;
      }
    }
  }
  ~WriteLock() {
    if (fd_ >= 0) flock(fd_, LOCK_UN);
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

// Where writes go: the file a symbolic link in the data folder points to.
std::filesystem::path WriteTarget(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : target;
}

std::filesystem::path TempPath(const std::filesystem::path& path) { return path.string() + ".new"; }

// Writes `fill` into a new file beside `path`, flushes it and renames it
// over `path`. Returns a read descriptor of the new file, or -1 with errno
// set and `path` untouched.
int ReplaceFile(const std::filesystem::path& path, mode_t mode,
                const std::function<bool(int fd)>& fill) {
  const std::filesystem::path temp = TempPath(path);
  const int fd = open(temp.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) return -1;
  bool ok = fill(fd) && fchmod(fd, mode) == 0 && fsync(fd) == 0 &&
            rename(temp.c_str(), path.c_str()) == 0;
  const int error = errno;
  if (!ok) {
    close(fd);
    unlink(temp.c_str());
    errno = error;
    return -1;
  }
  // The rename is only lasting once the folder is flushed too.
  SyncFolder(path.parent_path());
  return fd;
}

bool CopyBytes(int from, int to, off_t size) {
  std::vector<std::uint8_t> chunk(64 * 1024);
  for (off_t done = 0; done < size;) {
    std::size_t got = 0;
    const auto want =
        static_cast<std::size_t>(std::min<off_t>(size - done, static_cast<off_t>(chunk.size())));
    if (!ReadAt(from, std::span(chunk).first(want), done, got) || got == 0) return false;
    if (!WriteAll(to, std::span(chunk).first(got), done)) return false;
    done += static_cast<off_t>(got);
  }
  return true;
}

// The bytes of a whole new file.
std::vector<std::uint8_t> InitialFileBytes(const Layout& layout, RecordStatus& status) {
  std::vector<std::uint8_t> bytes(layout.recordLength *
                                  static_cast<std::size_t>(layout.recordCount));
  status = RecordStatus::Ok;
  for (int n = 1; n <= layout.recordCount && status == RecordStatus::Ok; ++n) {
    status = layout.encodeInitial(
        n, bytes.data() + static_cast<std::size_t>(n - 1) * layout.recordLength);
  }
  return bytes;
}

// Records that differ only in what carries no meaning: surrounding blanks
// and the kind of line ends (an edit box gives LF for the CR LF it was
// shown). Such a write is left out, so that text the user did not edit is
// never rewritten.
bool SameForTheUser(const FixedHolidayRecord& a, const FixedHolidayRecord& b) {
  return a.dayIndex == b.dayIndex && a.isRedDay == b.isRedDay && a.damaged == b.damaged &&
         SameHolidayText(a.text, b.text);
}

bool SameForTheUser(const MoveableHolidayMonth& a, const MoveableHolidayMonth& b) {
  if (a.month != b.month) return false;
  for (std::size_t i = 0; i < a.entries.size(); ++i) {
    const MoveableHolidayEntry& x = a.entries[i];
    const MoveableHolidayEntry& y = b.entries[i];
    if (x.damaged != y.damaged || x.raw != y.raw || x.weekOfMonth != y.weekOfMonth ||
        x.weekday != y.weekday || x.isRedDay != y.isRedDay || !SameHolidayText(x.text, y.text)) {
      return false;
    }
  }
  return true;
}

// The file as it is, or the initial records when it has gone (deleted while
// the program runs) or is empty, so that one write never leaves a file of
// one record.
bool CopyOrStart(int current, off_t size, const Layout& layout, int out) {
  if (current >= 0 && size > 0) return CopyBytes(current, out, size);
  RecordStatus status;
  const std::vector<std::uint8_t> bytes = InitialFileBytes(layout, status);
  return status == RecordStatus::Ok && WriteAll(out, bytes, 0);
}

// Writes the file anew with one record replaced and renames it into place;
// on success fd is the new file. False when the system refused.
bool ReplaceRecord(const std::filesystem::path& path, int current, const Layout& layout, int recordNumber,
                   std::span<const std::uint8_t> bytes, int& fd) {
  struct stat st {};
  const off_t size = current >= 0 && fstat(current, &st) == 0 ? st.st_size : 0;
  const mode_t mode = current >= 0 ? (st.st_mode & 07777) : 0644;
  const int fresh = ReplaceFile(path, mode, [&](int out) {
    return CopyOrStart(current, size, layout, out) && WriteAll(out, bytes, RecordOffset(layout, recordNumber));
  });
  if (fresh < 0) return false;
  if (fd >= 0) close(fd);
  fd = fresh;
  return true;
}

// The damaged records of a whole file.
std::vector<RecordDamage> FindDamage(int fd, const Layout& layout) {
  std::vector<RecordDamage> damage;
  if (fd < 0) return damage;
  // Whole records in reads of about 64 KiB: not a read per record, nor a
  // buffer the size of the file to fault in.
  const int perRead = std::max<int>(1, static_cast<int>(65536 / layout.recordLength));
  std::vector<std::uint8_t> buffer(layout.recordLength * static_cast<std::size_t>(perRead));
  for (int first = 1; first <= layout.recordsInUse; first += perRead) {
    const int count = std::min(perRead, layout.recordsInUse - first + 1);
    std::size_t got = 0;
    if (!ReadAt(fd, std::span(buffer).first(layout.recordLength * static_cast<std::size_t>(count)),
                RecordOffset(layout, first), got)) {
      break;
    }
    const auto all = std::span<const std::uint8_t>(buffer).first(got);
    for (int k = 0; k < count; ++k) {
      const std::size_t at = static_cast<std::size_t>(k) * layout.recordLength;
      if (at >= all.size()) return damage;
      const int n = first + k;
      const auto bytes = all.subspan(at, std::min(layout.recordLength, all.size() - at));
      if (&layout == &kFixedLayout) {
        FixedHolidayRecord record;
        if (DecodeFixed(bytes, record, Texts::Leave) == RecordStatus::Damaged) damage.push_back({n, {}});
        continue;
      }
      MoveableHolidayMonth month;
      if (DecodeMoveable(bytes, month, Texts::Leave) != RecordStatus::Damaged) continue;
      RecordDamage d{n, {}};
      for (int i = 0; i < kMoveableEntryCount; ++i) {
        if (month.entries[static_cast<std::size_t>(i)].damaged) d.entries.push_back(i + 1);
      }
      damage.push_back(std::move(d));
    }
  }
  return damage;
}

// True when both files hold the same damage in every one of `records`:
// a fixed record byte for byte, a month the same damaged entries with the
// same bytes (its readable entries may have been edited since).
bool SameDamage(int a, int b, const std::vector<int>& records, std::size_t recordLength) {
  std::vector<std::uint8_t> x(recordLength), y(recordLength);
  for (const int n : records) {
    const off_t offset = static_cast<off_t>(n - 1) * static_cast<off_t>(recordLength);
    std::size_t gotX = 0, gotY = 0;
    if (!ReadAt(a, x, offset, gotX) || !ReadAt(b, y, offset, gotY)) return false;
    if (recordLength != kMoveableRecordLength) {
      if (gotX != gotY ||
          !std::equal(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(gotX), y.begin())) {
        return false;
      }
      continue;
    }
    MoveableHolidayMonth now, copied;
    DecodeMoveable(std::span<const std::uint8_t>(x).first(gotX), now);
    DecodeMoveable(std::span<const std::uint8_t>(y).first(gotY), copied);
    for (std::size_t i = 0; i < now.entries.size(); ++i) {
      const MoveableHolidayEntry& e = now.entries[i];
      if (e.damaged && (!copied.entries[i].damaged || !KeepsBytes(copied.entries[i].raw, e))) {
        return false;
      }
    }
  }
  return true;
}

// An earlier copy beside `path` that holds the damaged records as `fd`
// does, if any. Writes keep damaged records as they are, so one copy per
// damage serves every later start, however the rest of the file changed.
std::filesystem::path EarlierCopy(const std::filesystem::path& path, int fd,
                                  const std::vector<int>& damaged, std::size_t recordLength) {
  const std::string prefix = path.filename().string() + kDamagedCopyInfix;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(path.parent_path(), ec)) {
    const std::string name = item.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const int other = OpenRegular(item.path(), O_RDONLY);
    if (other < 0) continue;
    const bool same = SameDamage(fd, other, damaged, recordLength);
    close(other);
    if (same) return item.path();
  }
  return {};
}

std::string CopyStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
  return text.data();
}

// Copies the damaged file aside once, before the first write to it.
// `alsoDamaged`: a record found damaged since the file was opened, or 0.
bool EnsureDamagedCopy(FileStatus& status, const std::filesystem::path& path,
                       std::size_t recordLength, int alsoDamaged = 0) {
  if (!status.damagedCopy.empty()) return true;
  const int fd = OpenRegular(path, O_RDONLY);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0) {
    status.copyError = errno;
    if (fd >= 0) close(fd);
    return false;
  }
  std::vector<int> damaged;
  for (const RecordDamage& d : status.damage) damaged.push_back(d.record);
  if (alsoDamaged != 0) damaged.push_back(alsoDamaged);
  if (std::filesystem::path earlier = EarlierCopy(path, fd, damaged, recordLength);
      !earlier.empty()) {
    close(fd);
    status.damagedCopy = earlier;
    return true;
  }
  const std::string base = path.string() + kDamagedCopyInfix + CopyStamp();
  int out = -1;
  std::filesystem::path copy;
  for (int n = 1; out < 0 && n < 100; ++n) {
    copy = n == 1 ? base : base + "-" + std::to_string(n);
    out = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0 && errno != EEXIST) break;
  }
  bool ok = out >= 0 && CopyBytes(fd, out, st.st_size) && fsync(out) == 0;
  const int error = errno;
  if (out >= 0) close(out);
  close(fd);
  if (!ok) {
    if (out >= 0) unlink(copy.c_str());
    status.copyError = error != 0 ? error : EIO;
    return false;
  }
  SyncFolder(path.parent_path());
  status.damagedCopy = copy;
  status.copyError = 0;
  return true;
}

bool ValidRecord(const Layout& layout, int recordNumber) {
  return recordNumber >= 1 && recordNumber <= layout.recordCount;
}

void Report(RecordStatus* out, RecordStatus status) {
  if (out != nullptr) *out = status;
}

// Opens the file afresh when another process has renamed a new one over it.
bool Refresh(int& fd, const std::filesystem::path& path) {
  if (fd < 0) return false;
  struct stat now {
  }, held{};
  if (stat(path.c_str(), &now) != 0 || !S_ISREG(now.st_mode) || fstat(fd, &held) != 0) return false;
  if (now.st_ino == held.st_ino && now.st_dev == held.st_dev) return false;
  const int fresh = OpenRegular(path, O_RDONLY);
  if (fresh < 0) return false;
  close(fd);
  fd = fresh;
  return true;
}

void OpenOne(const std::filesystem::path& directory, const Layout& layout, int folderError,
             int lockFd, int lockError, int& fd, FileStatus& status) {
  status = FileStatus{};
  status.fileName = layout.fileName;
  status.directory = directory;
  if (folderError != 0) {
    status.failedStep = OpenStep::CreateFolder;
    status.error = folderError;
  }
  const std::filesystem::path path = status.Path();
  struct stat st {};
  status.existed = lstat(path.c_str(), &st) == 0;

  auto readOnly = [&](int error) {
    if (status.Ok()) {
      status.failedStep = OpenStep::OpenForWriting;
      status.error = error;
    }
    fd = OpenRegular(path, O_RDONLY);
    status.access = fd < 0 ? FileAccess::None : FileAccess::ReadOnly;
  };
  if (lockFd < 0) return readOnly(lockError);
  if (status.existed) {
    fd = OpenRegular(path, O_RDONLY);
    if (fd < 0) return readOnly(errno);
    if (access(WriteTarget(path).c_str(), W_OK) != 0) {
      const int error = errno;
      close(fd);
      return readOnly(error);
    }
  }
  status.access = FileAccess::ReadWrite;

  WriteLock lock(lockFd);
  const std::filesystem::path target = WriteTarget(path);
  unlink(TempPath(target).c_str());  // left by a write that was killed
  if (fd >= 0) close(fd);
  fd = OpenRegular(path, O_RDONLY);
  if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size != 0) return;

  // Missing or empty: fill it, checked again under the lock so that a copy
  // of the program starting at the same moment never fills it twice.
  RecordStatus encoded;
  const std::vector<std::uint8_t> bytes = InitialFileBytes(layout, encoded);
  int error = 0;
  int fresh = -1;
  if (encoded != RecordStatus::Ok) {
    error = EILSEQ;  // only a missing Windows-1251 converter fails the blank records
  } else {
    fresh = ReplaceFile(target, 0644, [&](int out) { return WriteAll(out, bytes, 0); });
    error = errno;
  }
  if (fresh >= 0) {
    if (fd >= 0) close(fd);
    fd = fresh;
    status.created = true;
  } else if (status.Ok()) {
    status.failedStep = OpenStep::WriteInitialRecords;
    status.error = error;
  }
}

void FindAndCopyDamage(int fd, const Layout& layout, FileStatus& status) {
  status.damage = FindDamage(fd, layout);
  if (!status.damage.empty() && status.access == FileAccess::ReadWrite) {
    EnsureDamagedCopy(status, WriteTarget(status.Path()), layout.recordLength);
  }
}

// The record as the file holds it now, for a write.
template <typename Record, typename Decode>
RecordStatus CurrentRecord(int fd, const Layout& layout, int recordNumber, Decode decode,
                           Record& out) {
  std::vector<std::uint8_t> buffer(layout.recordLength);
  std::size_t got = 0;
  if (fd < 0) return decode(std::span<const std::uint8_t>{}, out, Texts::Decode);
  if (ReadRecordBytes(fd, layout, recordNumber, buffer, got) == RecordStatus::IoError) {
    return RecordStatus::IoError;
  }
  return decode(std::span<const std::uint8_t>(buffer).first(got), out, Texts::Decode);
}

}  // namespace

HolidayFiles::HolidayFiles() {
  fixed_.status.fileName = kFixedFileName;
  moveable_.status.fileName = kMoveableFileName;
}

HolidayFiles::~HolidayFiles() { Close(); }

HolidayFiles::HolidayFiles(HolidayFiles&& other) noexcept
    : fixed_(std::exchange(other.fixed_, File{})),
      moveable_(std::exchange(other.moveable_, File{})),
      lockFd_(std::exchange(other.lockFd_, -1)) {}

HolidayFiles& HolidayFiles::operator=(HolidayFiles&& other) noexcept {
  if (this != &other) {
    Close();
    fixed_ = std::exchange(other.fixed_, File{});
    moveable_ = std::exchange(other.moveable_, File{});
    lockFd_ = std::exchange(other.lockFd_, -1);
  }
  return *this;
}

void HolidayFiles::Close() {
  for (File* file : {&fixed_, &moveable_}) {
    if (file->fd >= 0) close(file->fd);
    file->fd = -1;
    file->status.access = FileAccess::None;
  }
  if (lockFd_ >= 0) close(lockFd_);
  lockFd_ = -1;
}

bool HolidayFiles::ReadAnewIfReplaced() const {
  const bool fixed = Refresh(fixed_.fd, fixed_.status.Path());
  const bool moveable = Refresh(moveable_.fd, moveable_.status.Path());
  return fixed || moveable;
}

FixedHolidayRecord HolidayFiles::ReadFixed(int recordNumber, RecordStatus* status) const {
  if (!ValidRecord(kFixedLayout, recordNumber)) {
    Report(status, RecordStatus::BadRecordNumber);
    return EmptyFixedRecord(recordNumber);
  }
  if (fixed_.fd < 0) {
    Report(status, RecordStatus::NoFile);
    return EmptyFixedRecord(recordNumber);
  }
  FixedHolidayRecord record;
  const RecordStatus s = CurrentRecord(fixed_.fd, kFixedLayout, recordNumber, DecodeFixed, record);
  Report(status, s);
  if (s != RecordStatus::Ok && s != RecordStatus::Damaged) return EmptyFixedRecord(recordNumber);
  return record;
}

RecordStatus HolidayFiles::WriteFixed(int recordNumber, const FixedHolidayRecord& record,
                                      bool replaceDamaged) {
  if (!ValidRecord(kFixedLayout, recordNumber)) return RecordStatus::BadRecordNumber;
  if (fixed_.fd < 0 && fixed_.status.access == FileAccess::None) return RecordStatus::NoFile;
  if (fixed_.status.access != FileAccess::ReadWrite) return RecordStatus::ReadOnly;
  if (record.damaged && !replaceDamaged) return RecordStatus::Damaged;
  FixedHolidayRecord wanted = record;
  wanted.damaged = false;
  std::array<std::uint8_t, kFixedRecordLength> buffer{};
  if (RecordStatus s = EncodeFixed(wanted, buffer); s != RecordStatus::Ok) return s;

  WriteLock lock(lockFd_);
  fixed_.status.writeError = errno;
  if (!lock.Held()) return RecordStatus::IoError;
  const std::filesystem::path path = WriteTarget(fixed_.status.Path());
  const int current = OpenRegular(path, O_RDONLY);
  fixed_.status.writeError = errno;
  if (current < 0 && errno != ENOENT) return RecordStatus::IoError;
  FixedHolidayRecord stored;
  const RecordStatus read = CurrentRecord(current, kFixedLayout, recordNumber, DecodeFixed, stored);
  RecordStatus result = RecordStatus::Ok;
  if (read == RecordStatus::IoError || read == RecordStatus::EncodingFailed) {
    result = read;
  } else if (read == RecordStatus::Damaged && !replaceDamaged) {
    result = RecordStatus::Damaged;
  } else if (read == RecordStatus::Ok && SameForTheUser(stored, wanted)) {
    result = RecordStatus::Ok;  // nothing changes: the file is left alone
  } else if ((read == RecordStatus::Damaged || !fixed_.status.damage.empty()) &&
             !EnsureDamagedCopy(fixed_.status, path, kFixedRecordLength,
                                read == RecordStatus::Damaged ? recordNumber : 0)) {
    result = RecordStatus::IoError;
  } else if (!ReplaceRecord(path, current, kFixedLayout, recordNumber, buffer, fixed_.fd)) {
    result = RecordStatus::IoError;
  }
  fixed_.status.writeError = result == RecordStatus::IoError ? (errno != 0 ? errno : EIO) : 0;
  if (current >= 0) close(current);
  return result;
}

MoveableHolidayMonth HolidayFiles::ReadMoveable(int month, RecordStatus* status) const {
  if (!ValidRecord(kMoveableLayout, month)) {
    Report(status, RecordStatus::BadRecordNumber);
    return EmptyMoveableMonth(month);
  }
  if (moveable_.fd < 0) {
    Report(status, RecordStatus::NoFile);
    return EmptyMoveableMonth(month);
  }
  MoveableHolidayMonth record;
  const RecordStatus s =
      CurrentRecord(moveable_.fd, kMoveableLayout, month, DecodeMoveable, record);
  Report(status, s);
  if (s != RecordStatus::Ok && s != RecordStatus::Damaged) return EmptyMoveableMonth(month);
  return record;
}

RecordStatus HolidayFiles::WriteMoveable(int month, const MoveableHolidayMonth& record) {
  if (!ValidRecord(kMoveableLayout, month)) return RecordStatus::BadRecordNumber;
  if (moveable_.fd < 0 && moveable_.status.access == FileAccess::None) return RecordStatus::NoFile;
  if (moveable_.status.access != FileAccess::ReadWrite) return RecordStatus::ReadOnly;
  {
    // Texts too long are the caller's error whatever the file holds.
    std::array<std::uint8_t, kMoveableRecordLength> probe{};
    MoveableHolidayMonth readable = record;
    for (MoveableHolidayEntry& e : readable.entries) e = e.damaged ? MoveableHolidayEntry{} : e;
    if (RecordStatus s = EncodeMoveable(readable, probe); s != RecordStatus::Ok) return s;
  }

  WriteLock lock(lockFd_);
  moveable_.status.writeError = errno;
  if (!lock.Held()) return RecordStatus::IoError;
  const std::filesystem::path path = WriteTarget(moveable_.status.Path());
  const int current = OpenRegular(path, O_RDONLY);
  moveable_.status.writeError = errno;
  if (current < 0 && errno != ENOENT) return RecordStatus::IoError;
  MoveableHolidayMonth stored;
  const RecordStatus read = CurrentRecord(current, kMoveableLayout, month, DecodeMoveable, stored);

  // Damaged entries of the file stay; a damaged entry of `record` means
  // "what the file holds there".
  MoveableHolidayMonth wanted = record;
  RecordStatus result = RecordStatus::Ok;
  if (read == RecordStatus::IoError || read == RecordStatus::EncodingFailed) result = read;
  for (std::size_t i = 0; i < wanted.entries.size() && result == RecordStatus::Ok; ++i) {
    MoveableHolidayEntry& e = wanted.entries[i];
    const MoveableHolidayEntry& s = stored.entries[i];
    if (e.damaged) {
      e = s;
    } else if (s.damaged) {
      if (IsFreeEntry(e)) {
        e = s;
      } else {
        result = RecordStatus::Damaged;
      }
    }
  }
  std::array<std::uint8_t, kMoveableRecordLength> buffer{};
  if (result == RecordStatus::Ok) result = EncodeMoveable(wanted, buffer);
  if (result != RecordStatus::Ok) {
    // Refused.
  } else if ((read == RecordStatus::Ok || read == RecordStatus::Damaged) &&
             SameForTheUser(stored, wanted)) {
    // Nothing changes: the file is left alone.
  } else if ((read == RecordStatus::Damaged || !moveable_.status.damage.empty()) &&
             !EnsureDamagedCopy(moveable_.status, path, kMoveableRecordLength,
                                read == RecordStatus::Damaged ? month : 0)) {
    result = RecordStatus::IoError;
  } else if (!ReplaceRecord(path, current, kMoveableLayout, month, buffer, moveable_.fd)) {
    result = RecordStatus::IoError;
  }
  moveable_.status.writeError = result == RecordStatus::IoError ? (errno != 0 ? errno : EIO) : 0;
  if (current >= 0) close(current);
  return result;
}

HolidayFiles OpenHolidayFilesForReading(const std::filesystem::path& directory) {
  HolidayFiles files;
  for (auto [layout, file] :
       {std::pair{&kFixedLayout, &files.fixed_}, std::pair{&kMoveableLayout, &files.moveable_}}) {
    file->status = FileStatus{};
    file->status.fileName = layout->fileName;
    file->status.directory = directory;
    struct stat st {};
    file->status.existed = stat(file->status.Path().c_str(), &st) == 0;
    file->fd = file->status.existed ? OpenRegular(file->status.Path(), O_RDONLY) : -1;
    file->status.access = file->fd < 0 ? FileAccess::None : FileAccess::ReadOnly;
    FindAndCopyDamage(file->fd, *layout, file->status);
  }
  return files;
}

HolidayFiles OpenHolidayFiles(const std::filesystem::path& directory) {
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  const int folderError = ec ? ec.value() : 0;

  HolidayFiles files;
  // Writes replace the files, so they need a folder that can be written.
  int lockError = 0;
  if (folderError == 0) {
    if (access(directory.c_str(), W_OK) != 0) {
      lockError = errno;
    } else {
      const std::filesystem::path lockPath = directory / kLockFileName;
      files.lockFd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
      if (files.lockFd_ < 0) lockError = errno;
    }
  } else {
    lockError = folderError;
  }
  OpenOne(directory, kFixedLayout, folderError, files.lockFd_, lockError, files.fixed_.fd,
          files.fixed_.status);
  OpenOne(directory, kMoveableLayout, folderError, files.lockFd_, lockError, files.moveable_.fd,
          files.moveable_.status);
  FindAndCopyDamage(files.fixed_.fd, kFixedLayout, files.fixed_.status);
  FindAndCopyDamage(files.moveable_.fd, kMoveableLayout, files.moveable_.status);
  return files;
}

}  // namespace orbelin::holidays
