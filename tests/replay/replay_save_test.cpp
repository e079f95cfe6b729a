/*
 * Saves games with saveReplay and checks the chosen file name, the bytes written, the console text
 * and what is left in the folder. The refusals are provoked for real, with occupied names, a
 * dangling link, a file size limit, permission bits and a full tmpfs. A failed save must print its
 * reason and leave no partial file, since a leftover would use up a number. Process-wide settings
 * and mounts are undone before the results are checked.
 */
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "game/history.h"
#include "replay/replay_format.h"
#include "replay/replay_io.h"
#include "replay_fixture.h"

namespace fs = std::filesystem;

namespace {

// Searched for in the output of failed saves to show that success was not announced as well.
constexpr const char* Saved = "リプレイを保存しました.";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

TEST_F(ReplayTest, SaveTakesTheLowestFreeNumber) {
  GameState g;
  startSeededGame(g, 1);
  playLive(g, {2, Right});

  EXPECT_TRUE(saveReplay(g, console()));
  EXPECT_EQ(takeConsole(), "replayフォルダを作成しました\n./replay/0000.rep\nリプレイを保存しました.\n");
  EXPECT_TRUE(saveReplay(g, console()));
  EXPECT_EQ(takeConsole(), "./replay/0001.rep\nリプレイを保存しました.\n");

  // The rename leaves 0000 and 0002 with a gap between them, so the next save must take 0001 and
  // not 0003.
  fs::rename("replay/0001.rep", "replay/0002.rep");
  EXPECT_TRUE(saveReplay(g, console()));
  EXPECT_EQ(takeConsole(), "./replay/0001.rep\nリプレイを保存しました.\n");

  const std::vector<std::uint8_t> bytes = fileBytes("replay/0001.rep");
  // One count byte, 256 colours and 128 slots of two bytes make 1 + 256 + 256 = 513.
  ASSERT_EQ(bytes.size(), 513u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], g.sequence[0]);
  EXPECT_EQ(bytes[256], g.sequence[255]);
  EXPECT_EQ(bytes[257], 2);
  EXPECT_EQ(bytes[258], Right);
  EXPECT_EQ(bytes[259], SpawnColumn);  // the slot settle prepared for the next pair
}

TEST_F(ReplayTest, SaveAfterUndoRecordsTheCurrentPosition) {
  GameState g;
  startSeededGame(g, 2);
  const Move moves[] = {{1, Up}, {3, Right}, {6, Down}, {4, Left}, {2, Up}};
  for (Move m : moves) playLive(g, m);
  // Copied before the undos, as the board that the reloaded game must show after three moves.
  const Board afterThree = g.history[3].board;
  undoMove(g);
  undoMove(g);
  ASSERT_TRUE(saveReplay(g, console()));

  const std::vector<std::uint8_t> bytes = fileBytes("replay/0000.rep");
  EXPECT_EQ(bytes[0], 3);
  EXPECT_EQ(bytes[257 + 2 * 3], 4);  // the undone moves stay as stale slots
  EXPECT_EQ(bytes[257 + 2 * 4], 2);

  GameState loaded;
  startSeededGame(loaded, 3);
  ASSERT_TRUE(loadReplay(loaded, "replay/0000.rep", console()));
  EXPECT_EQ(loaded.moveIndex, 3);
  EXPECT_EQ(loaded.redoLimit, 3);
  EXPECT_EQ(loaded.board, afterThree);
  // The stale slots are in the file, but the redo limit is the saved count, so redo does not bring
  // the undone moves back.
  redoMove(loaded);
  EXPECT_EQ(loaded.moveIndex, 3);
}

TEST_F(ReplayTest, GameTooLongForTheFormatIsNotSaved) {
  GameState g;
  startSeededGame(g, 4);
  // The index is set directly, without playing. The count is a signed byte, so 127 is the largest
  // that fits; 128 would read back as -128.
  g.moveIndex = 128;
  g.redoLimit = 128;
  EXPECT_FALSE(saveReplay(g, console()));
  const std::string out = takeConsole();
  EXPECT_TRUE(contains(out, "128手のゲームは長すぎてリプレイ形式に収まりません")) << out;
  EXPECT_FALSE(contains(out, Saved));
  // The refusal comes before the folder is created.
  EXPECT_FALSE(fs::exists("replay"));
}

TEST_F(ReplayTest, AllNamesTakenRefusesAndOverwritesNothing) {
  fs::create_directory("replay");
  for (int n = 0; n < 10000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "replay/%04d.rep", n);
    std::ofstream(name).put('x');
  }
  GameState g;
  startSeededGame(g, 5);
  EXPECT_FALSE(saveReplay(g, console()));
  const std::string out = takeConsole();
  EXPECT_TRUE(
      contains(out, "./replay\nリプレイを保存できませんでした: 0000から9999までの番号がすべて使われています"))
      << out;
  // Each file was made with a single byte, so a size of 1 shows that no replay was written over
  // it.
  EXPECT_EQ(fs::file_size("replay/0000.rep"), 1u);
  EXPECT_EQ(fs::file_size("replay/9999.rep"), 1u);
}

TEST_F(ReplayTest, NameTakenAfterTheExistenceTestIsSkipped) {
  // A dangling link passes the existence test but makes the exclusive create fail, as a
  // file made by someone else between the test and the create would.
  fs::create_directory("replay");
  // The target is relative to the link's own folder, so it names elsewhere.rep in the working
  // directory. Nothing may be created there through the link.
  fs::create_symlink("../elsewhere.rep", "replay/0000.rep");
  GameState g;
  startSeededGame(g, 6);
  EXPECT_TRUE(saveReplay(g, console()));
  EXPECT_EQ(takeConsole(), "./replay/0001.rep\nリプレイを保存しました.\n");
  EXPECT_FALSE(fs::exists("elsewhere.rep"));
}

TEST_F(ReplayTest, FailedSavesSayWhyAndLeaveNoFile) {
  GameState g;
  startSeededGame(g, 7);

  {  // a regular file where the folder should be
    std::ofstream("replay") << "not a folder";
    EXPECT_FALSE(saveReplay(g, console()));
    const std::string out = takeConsole();
    EXPECT_EQ(out, "./replay\nリプレイを保存できませんでした: フォルダではないものがあります\n");
    EXPECT_TRUE(fs::is_regular_file("replay"));
    // The blocks share one directory: this name has to be free again before the next block can
    // create the folder.
    fs::remove("replay");
  }

  {  // a short write: the file size limit stops the write after 100 bytes
    fs::create_directory("replay");
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered, so the process may raise it again. At 100 bytes the 513-byte
    // replay stops partway.
    small.rlim_cur = 100;
    // Going past the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
    // the write returns an error instead.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = saveReplay(g, console());
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    const std::string out = takeConsole();
    EXPECT_TRUE(contains(out, "./replay/0000.rep\nリプレイを保存できませんでした: 書き込みに失敗しました"))
        << out;
    EXPECT_FALSE(contains(out, Saved)) << out;
    EXPECT_FALSE(fs::exists("replay/0000.rep"));
  }

  if (geteuid() != 0) {  // permission bits do not stop root
    // Read and execute without write still let the folder be searched, but no file can be created
    // in it.
    fs::permissions("replay", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(saveReplay(g, console()));
    const std::string out = takeConsole();
    EXPECT_TRUE(contains(out, "./replay/0000.rep\nリプレイを保存できませんでした: ファイルを作成できません"))
        << out;
    fs::permissions("replay", fs::perms::owner_all);
  }

  EXPECT_TRUE(saveReplay(g, console()));  // nothing left behind blocks the name
  EXPECT_EQ(takeConsole(), "./replay/0000.rep\nリプレイを保存しました.\n");
}

TEST_F(ReplayTest, SaveOnAFullDiskSaysSoAndLeavesNoFile) {
  fs::create_directory("replay");
  if (::mount("tmpfs", "replay", "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << std::strerror(errno);
  {  // fill it to the last byte
    std::ofstream filler("replay/filler", std::ios::binary);
    const std::string block(4096, 'x');
    // Flushing after every block brings the disk error to the surface here; otherwise data could
    // wait in the stream's buffer and leave room on the disk.
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }
  GameState g;
  startSeededGame(g, 8);
  const bool saved = saveReplay(g, console());
  const std::string out = takeConsole();
  // The names are collected while the tmpfs is still mounted; after the unmount the path shows the
  // empty folder beneath it.
  const std::vector<std::string> left = [] {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("replay")) names.push_back(e.path().filename().string());
    return names;
  }();
  ::umount("replay");

  EXPECT_FALSE(saved);
  EXPECT_EQ(out, std::string("./replay/0000.rep\nリプレイを保存できませんでした: 書き込みに失敗しました (") +
                     std::strerror(ENOSPC) + ")\n");
  EXPECT_EQ(left, std::vector<std::string>{"filler"});
}
