/*
 * Tests how app data reaches the disk: JSON objects in storage files, the folders they live in,
 * and the file helpers beneath. Each test that writes works in its own temporary directory and
 * checks both what reads back and what is left in the folder, since stray temporary files are a
 * failure too. Reads are forgiving and give an empty object for missing or broken files, while
 * writes either replace the whole file or leave it as it was.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "runtime/host/LaunchOptions.h"
#include "runtime/services/AtomicFile.h"
#include "runtime/services/Files.h"
#include "runtime/services/StorageFile.h"
#include "runtime/services/StorageFolders.h"
#include "support/TempDir.h"

using namespace runtime::services;
namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {
// Puts bytes on disk without going through StorageFile, so that content it would refuse to write
// can be tested.
void writeRaw(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}
}  // namespace

TEST(StorageFile, KeepsOneObjectAcrossReopenWithTypesAndOrder) {
  vesk::testing::TempDir dir;
  const fs::path path = dir.path() / "application_storage" / "terms";
  json data = {{"accepted", true}, {"count", 3}, {"ratio", 0.5}, {"name", "日本語 \"q\""},
               {"nested", {{"list", {1, "two", nullptr}}}}, {"none", nullptr}};
  // Writing and reading use separate StorageFile objects, so the value has to come from the disk
  // and not from memory.
  StorageFile(path).write(data);
  json back = StorageFile(path).read();
  EXPECT_EQ(back, data);
  EXPECT_EQ(back.begin().key(), "accepted");
  // The integer 3 must not come back as 3.0.
  EXPECT_TRUE(back["count"].is_number_integer());
}

TEST(StorageFile, MissingOrBrokenFilesReadAsEmptyObject) {
  vesk::testing::TempDir dir;
  const fs::path missing = dir.path() / "never";
  EXPECT_EQ(StorageFile(missing).read(), json::object());
  EXPECT_FALSE(fs::exists(missing)) << "a read must not create the file";

  // In turn: JSON cut off in the middle, an empty file, valid JSON that is an array or a string
  // instead of an object, and bytes that are not UTF-8.
  for (const std::string& bytes : {std::string("{\"accepted\":tr"), std::string(""), std::string("[1,2]"),
                                  std::string("\"text\""), std::string("\xff\xfe garbage")}) {
    writeRaw(dir.path() / "broken", bytes);
    EXPECT_EQ(StorageFile(dir.path() / "broken").read(), json::object()) << bytes;
  }
}

TEST(StorageFile, InterruptedWriteLeavesThePreviousContent) {
  vesk::testing::TempDir dir;
  const fs::path path = dir.path() / "userdata";
  StorageFile(path).write({{"v", 1}});

  // A child process starts replacing the file and dies half-way, without unwinding.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // _exit runs no destructors, so f can neither finish the replacement nor delete its temporary
    // file, much as in a crash. It also keeps the forked child from going on with the rest of the
    // test program.
    AtomicFile f(path);
    f.write("{\"v\":2,\"half");
    _exit(0);
  }
  int status = 0;
  // The folder is looked at only after the child has ended, so its leftovers are all there.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));

  // The half-written bytes went to a temporary file only.
  int stray = 0;
  // Temporary files sit beside their target and share a prefix made from its path, which is how
  // the leftovers can be recognised.
  for (const auto& p : Files::list(dir.path())) {
    if (p.filename().string().rfind(AtomicFile::temporaryPrefix(path), 0) == 0) ++stray;
  }
  EXPECT_EQ(stray, 1);
  EXPECT_EQ(StorageFile(path).read(), json({{"v", 1}}));

  // The next write wins and clears the leftovers.
  StorageFile(path).write({{"v", 3}});
  EXPECT_EQ(StorageFile(path).read(), json({{"v", 3}}));
  EXPECT_EQ(Files::list(dir.path()).size(), 1u);
}

TEST(StorageFile, ValuesThatCannotBeWrittenNeverTouchTheFile) {
  vesk::testing::TempDir dir;
  const fs::path path = dir.path() / "f";
  StorageFile(path).write({{"ok", true}});
  // An array is refused because the file holds one object. The second value is an object, but its
  // string cannot be turned into JSON text. Both must fail before the old file is replaced, and
  // the count of one shows that no temporary file stays behind.
  EXPECT_THROW(StorageFile(path).write(json::array({1})), std::invalid_argument);
  EXPECT_ANY_THROW(StorageFile(path).write({{"bad", std::string("\xff")}}));  // not UTF-8
  EXPECT_EQ(StorageFile(path).read(), json({{"ok", true}}));
  EXPECT_EQ(Files::list(dir.path()).size(), 1u);
}

TEST(StorageFile, RemoveDeletesOnlyAnExistingFile) {
  vesk::testing::TempDir dir;
  StorageFile f(dir.path() / "tutorial_x");
  // Removing a file that was never written does nothing and does not throw.
  EXPECT_NO_THROW(f.remove());
  f.write({{"completed", true}});
  EXPECT_TRUE(f.exists());
  f.remove();
  EXPECT_FALSE(f.exists());
}

TEST(StorageFolders, EveryFolderMovesUnderTheRoot) {
  vesk::testing::TempDir dir;
  runtime::host::LaunchOptions o;
  o.storageRoot = dir.path().string();
  StorageFolders folders = StorageFolders::fromOptions(o);
  ASSERT_TRUE(folders.rooted());
  EXPECT_EQ(folders.applicationStorage(), dir.path() / "application_storage");
  EXPECT_EQ(folders.cache(), dir.path() / "cache");
  EXPECT_EQ(folders.documents(), dir.path() / "documents");
  // The first call creates a folder below temp and later calls return the same one, while
  // createTemporaryDirectory makes a separate folder.
  fs::path t = folders.temporary();
  EXPECT_EQ(t.parent_path(), dir.path() / "temp");
  EXPECT_TRUE(fs::is_directory(t));
  EXPECT_EQ(folders.temporary(), t) << "one temporary folder per run";
  fs::path own = folders.createTemporaryDirectory();
  EXPECT_NE(own, t);
  EXPECT_TRUE(fs::is_directory(own));
  folders.removeTemporary();
  EXPECT_FALSE(fs::exists(t));
}

TEST(StorageFolders, WithoutARootTheXdgFoldersAreUsed) {
  runtime::host::LaunchOptions o;
  StorageFolders folders = StorageFolders::fromOptions(o);
  EXPECT_FALSE(folders.rooted());
  // Only the last part of each path is compared, because the folders above it depend on the
  // environment of the machine.
  EXPECT_EQ(folders.applicationStorage().filename(), "vesk");
  EXPECT_EQ(folders.cache().filename(), "vesk");
  EXPECT_NE(folders.applicationStorage(), folders.cache());
}

TEST(Files, CopiesAndDeletesWholeFolders) {
  vesk::testing::TempDir dir;
  const fs::path src = dir.path() / "webview";
  Files::write(src / "a.html", "<p>a</p>");
  // The length 6 is given because the bytes contain a NUL. Without it the string would end after
  // "\x89PNG", at 4 bytes.
  Files::write(src / "img" / "b.png", std::string("\x89PNG\0\1", 6));
  fs::create_directories(src / "empty");

  // Neither cache nor cache/webview exists yet, so copy has to create the parents as well.
  const fs::path dst = dir.path() / "cache" / "webview" / "1700000000000";
  Files::copy(src, dst, false);
  EXPECT_EQ(*Files::read(dst / "a.html"), "<p>a</p>");
  EXPECT_EQ(*Files::read(dst / "img" / "b.png"), std::string("\x89PNG\0\1", 6));
  EXPECT_TRUE(Files::isDirectory(dst / "empty"));

  // With false an existing destination is an error. With true it is replaced as a whole and not
  // merged, so stale.txt disappears.
  EXPECT_THROW(Files::copy(src, dst, false), fs::filesystem_error);
  Files::write(dst / "stale.txt", "old");
  Files::copy(src, dst, true);
  EXPECT_FALSE(Files::exists(dst / "stale.txt")) << "replace deletes what was there";

  std::vector<std::string> names;
  for (const auto& p : Files::list(dst)) names.push_back(p.filename().string());
  // list gives direct children only, in name order: "img" is there and the b.png inside it is not.
  EXPECT_EQ(names, (std::vector<std::string>{"a.html", "empty", "img"}));

  Files::remove(dir.path() / "cache" / "webview");
  EXPECT_FALSE(Files::exists(dst));
  EXPECT_NO_THROW(Files::remove(dir.path() / "nothing-here"));
  EXPECT_TRUE(Files::list(dir.path() / "nothing-here").empty());
  EXPECT_FALSE(Files::read(dir.path() / "nothing-here").has_value());
  // Replacing does not excuse a missing source.
  EXPECT_THROW(Files::copy(dir.path() / "nothing-here", dst, true), fs::filesystem_error);
}

TEST(Files, ReplaceDirectoryPutsANewFolderInPlaceAndKeepsAnythingElse) {
  vesk::testing::TempDir dir;
  const fs::path target = dir.path() / "1700000000001";
  // The new content is prepared in a folder beside the target and then takes its place, so after a
  // success the ".saving" name is gone.
  const fs::path next = dir.path() / "1700000000001.saving";
  // Into an empty place, then over an earlier folder: only the new files are left.
  Files::write(next / "a.png", "first");
  Files::replaceDirectory(next, target);
  EXPECT_EQ(*Files::read(target / "a.png"), "first");
  EXPECT_FALSE(Files::exists(next));
  Files::write(next / "b.png", "second");
  Files::replaceDirectory(next, target);
  EXPECT_EQ(*Files::read(target / "b.png"), "second");
  EXPECT_FALSE(Files::exists(target / "a.png"));
  EXPECT_FALSE(Files::exists(next));
  // A file in the folder's place is kept, and so is the new folder.
  const fs::path file = dir.path() / "1700000000002";
  Files::write(file, "not a folder");
  Files::write(next / "c.png", "third");
  EXPECT_THROW(Files::replaceDirectory(next, file), fs::filesystem_error);
  EXPECT_EQ(*Files::read(file), "not a folder");
  EXPECT_EQ(*Files::read(next / "c.png"), "third");
  // The missing source has to be noticed before the target is cleared, or the folder already there
  // would be lost.
  EXPECT_THROW(Files::replaceDirectory(dir.path() / "nothing-here", target), fs::filesystem_error);
  EXPECT_EQ(*Files::read(target / "b.png"), "second");
}
