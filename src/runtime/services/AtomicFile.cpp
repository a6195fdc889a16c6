/*
 * Replaces a file through a temporary sibling: the constructor creates and opens it, write()
 * appends to it, and commit() flushes, renames and tidies up. After a successful commit() fd_ is
 * -1, so a second commit() or a later write() throws logic_error. Failed system calls on the
 * temporary file surface as filesystem_error through fail(), and until the rename has happened the
 * destructor removes that file.
 */
#include "runtime/services/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace runtime::services {

namespace fs = std::filesystem;

std::string AtomicFile::temporaryPrefix(const fs::path& target) {
  std::string prefix(".");
  prefix += target.filename().string();
  prefix += ".tmp-";
  return prefix;
}

AtomicFile::AtomicFile(fs::path target, bool ownerOnly) : target_(std::move(target)), ownerOnly_(ownerOnly) {
  if (target_.filename().empty()) throw std::invalid_argument("AtomicFile: target has no file name: " + target_.string());
  fs::path dir = target_.parent_path();
  if (!dir.empty()) fs::create_directories(dir);
  std::string pattern = (dir / (temporaryPrefix(target_) + "XXXXXX")).string();
  // mkstemp writes the chosen name over the six X characters, so it needs a writable,
  // null-terminated copy.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  fd_ = ::mkstemp(buf.data());
  if (fd_ < 0) fail("create a temporary file for");
  temp_ = fs::path(buf.data());
}

AtomicFile::~AtomicFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temp_.empty()) {
    std::error_code ec;
    fs::remove(temp_, ec);
  }
}

void AtomicFile::fail(const char* what) {
  // Saved first because building the message may itself change errno.
  int err = errno;
  throw fs::filesystem_error(std::string("AtomicFile: cannot ") + what, target_,
                             std::error_code(err, std::generic_category()));
}

void AtomicFile::write(std::string_view bytes) {
  if (fd_ < 0) throw std::logic_error("AtomicFile::write: already committed: " + target_.string());
  while (!bytes.empty()) {
    // One call may take only part of the bytes; the rest goes out on the next turn.
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("write");
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void AtomicFile::commit() {
  if (fd_ < 0) throw std::logic_error("AtomicFile::commit: already committed: " + target_.string());
  // The data must be on disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  if (::fsync(fd_) != 0) fail("flush");
  // mkstemp makes 0600; storage files are ordinary user files unless they hold personal data.
  ::fchmod(fd_, ownerOnly_ ? 0600 : 0644);
  if (::close(fd_) != 0) {
    // A failed close is not repeated: with fd_ at -1 the destructor leaves the descriptor alone.
    fd_ = -1;
    fail("close");
  }
  fd_ = -1;
  if (::rename(temp_.c_str(), target_.c_str()) != 0) fail("replace");
  committed_ = true;
  // The rename itself must reach the disk too.
  fs::path dir = target_.parent_path();
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  // Temporary files left by an earlier crash are garbage now.
  std::error_code ec;
  const std::string prefix = temporaryPrefix(target_);
  // The file just written no longer carries this prefix, having lost it in the rename.
  for (const auto& entry : fs::directory_iterator(dir.empty() ? fs::path(".") : dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0) {
      std::error_code ignored;
      fs::remove(entry.path(), ignored);
    }
  }
}

void AtomicFile::writeWhole(const fs::path& path, std::string_view bytes, bool ownerOnly) {
  AtomicFile f(path, ownerOnly);
  f.write(bytes);
  f.commit();
}

}  // namespace runtime::services
