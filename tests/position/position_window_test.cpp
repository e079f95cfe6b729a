// Positions in the window: dropped files, retry, the W key's file, and the clipboard.
#include <cstring>
#include <filesystem>

#include "app/app.h"
#include "app/dropped_file.h"
#include "app/position_commands.h"
#include "game/history.h"
#include "game/turn.h"
#include "position/position_game.h"
#include "position/position_save.h"
#include "position_fixture.h"
#include "replay/replay_format.h"
#include "replay/replay_io.h"
#include "support/board_text.h"
#include "sys/input_file.h"

namespace fs = std::filesystem;

namespace {

// Four pairs are listed; a load repeats them until the whole sequence is filled.
constexpr const char* ThreeChain =
    "# a three-step chain waiting for a red pair in column 2\n"
    "G.....\nB.....\nR..G.G\nRBBBGG\nnext:\nRR GB BY YG\n";

// The board rows of ThreeChain again; the two have to be changed together.
Board threeChainBoard() { return boardFromRows({"G.....", "B.....", "R..G.G", "RBBBGG"}); }

// A game with moves and an edit, to see that a refused load changes none of it.
void startPlayedGame(GameState& g) {
  startSeededGame(g, 7);
  for (int x : {1, 4, 6}) {
    g.pairX = x;
    // Zeroing the timer before each advance skips the waits, so every drop is played to its
    // settled state without running frames.
    dropPair(g);
    while (g.stepState != Control) g.stepTimer = 0, advanceChain(g);
  }
  // Written straight into the board, past the game's own editing, so the edited flag and the
  // preview have to be brought up to date by hand.
  g.board.at(2, 5) = Garbage;
  g.boardEdited = true;
  updatePreview(g);
}

void expectLoadedThreeChain(const GameState& g) {
  EXPECT_EQ(g.board, threeChainBoard());
  // The starting history entry must hold the loaded board too, since that is what retry and undo
  // go back to.
  EXPECT_EQ(g.history[0].board, threeChainBoard());
  const CellCode pairs[4][2] = {{Red, Red}, {Green, Blue}, {Blue, Yellow}, {Yellow, Green}};
  // Pair k repeats listed pair k % 4: k = 5 gives Green in slot 10 and Blue in slot 11.
  for (int k = 0; k < SequencePairs; ++k) {
    EXPECT_EQ(g.sequence[2 * k], pairs[k % 4][0]) << k;
    EXPECT_EQ(g.sequence[2 * k + 1], pairs[k % 4][1]) << k;
  }
  EXPECT_EQ((Move{g.pairX, g.pairRotation}), (Move{SpawnColumn, Up}));
  EXPECT_EQ(g.moveIndex, 0);
  EXPECT_EQ(g.redoLimit, 0);
  EXPECT_EQ(g.totalScore, 0);
  EXPECT_EQ(g.stepState, Control);
}

}  // namespace

TEST_F(PositionTest, DroppedTextFileLoadsWhateverItsName) {
  const WindowSettings chosen{Yellow, true, 4};
  // The same text under three names: the content decides how a file is loaded, not its extension.
  for (const char* name : {"three.txt", "three.rep", "three"}) {
    writeText(name, ThreeChain);
    App app{console()};
    app.settings = chosen;
    GameState& g = app.game;
    // Loading over a played game would expose any move count, score or history left behind.
    startPlayedGame(g);
    kit::scriptDrop(name);
    pollDroppedFile(g, console());
    EXPECT_EQ(takeConsole(), std::string(name) + "\n局面をロードしました.\n");
    expectLoadedThreeChain(g);
    EXPECT_TRUE(app.settings == chosen);  // the window's settings stay
  }
}

TEST_F(PositionTest, BadTextNamesFileLineAndColumnAndChangesNothing) {
  struct Case {
    const char* name;
    std::string text;
    const char* place;
  };
  const Case cases[] = {
      {"letter", "# c\n..X...\nnext:\nRB\n", "2行目 3列目: "},
      {"pair", "......\nnext:\nRB  YX\n", "3行目 5列目: "},
      {"end", "......\n", "2行目 1列目: "},
      {"empty", "", "1行目 1列目: "},
      {"long line", "RRRRRRR\nnext:\nRB\n", "1行目 7列目: "},
  };
  GameState g;
  startPlayedGame(g);
  const GameState before = g;
  // One game serves all cases without a reset, so a change made by any refusal would show.
  for (const Case& c : cases) {
    const std::string path = std::string(c.name) + ".txt";
    writeText(path, c.text);
    kit::scriptDrop(path);
    pollDroppedFile(g, console());
    // rfind from position 0 matches only at the start of the output; the wording after the line
    // and column is left open.
    EXPECT_EQ(takeConsole().rfind(path + "\n局面をロードできませんでした: " + c.place, 0), 0u) << c.name;
    EXPECT_TRUE(sameGame(g, before)) << c.name;
  }
  // Text past the reader's limit is still a position file, refused as too large.
  writeText("huge.txt", std::string(TextFileLimit + 1, '.'));
  kit::scriptDrop("huge.txt");
  pollDroppedFile(g, console());
  EXPECT_EQ(takeConsole().rfind("huge.txt\n局面をロードできませんでした: 大きすぎます", 0), 0u);
  EXPECT_TRUE(sameGame(g, before));
}

TEST_F(PositionTest, FilesThatAreNotTextGoToTheReplayLoaderAsBefore) {
  GameState g;
  startPlayedGame(g);
  const GameState before = g;
  writeText("short.bin", std::string("\x01\x02", 2));
  kit::scriptDrop("short.bin");
  pollDroppedFile(g, console());
  EXPECT_NE(takeConsole().find("short.bin\nリプレイをロードできませんでした: ファイルが短すぎます"),
            std::string::npos);
  // With no content to judge, a missing file also ends in the replay loader, despite its .txt
  // name.
  kit::scriptDrop("missing.txt");
  pollDroppedFile(g, console());
  EXPECT_EQ(takeConsole(),
            "オープンに失敗:missing.txt\nリプレイをロードできませんでした: 開けません (No such file or "
            "directory)\n");
  EXPECT_TRUE(sameGame(g, before));

  ReplayRecord record;
  // The slots cycle through 1, 2, 3, 4; the first one comes back as Red below.
  for (int i = 0; i < 2 * ReplaySlots; ++i) record.sequence[i] = i % 4 + 1;
  const ReplayBytes bytes = writeReplay(record);
  writeText("game.txt", std::string(bytes.begin(), bytes.end()));
  kit::scriptDrop("game.txt");
  pollDroppedFile(g, console());
  EXPECT_EQ(takeConsole(), "game.txt\nリプレイをロードしました.\n");
  EXPECT_EQ(g.sequence[0], Red);
}

// A file's name is shown escaped, whatever the file turns out to be.
TEST_F(PositionTest, DroppedFileNamesReachTheConsoleEscaped) {
  struct Case {
    const char* what;
    std::string content;  // empty: no such file
    const char* message;
  };
  const Case cases[] = {
      {"position", ThreeChain, "\n局面をロードしました.\n"},
      {"bad position", "RB\nnext:\nRB\n", "\n局面をロードできませんでした: 1行目 3列目: "},
      {"replay", std::string("\x01\x02", 2), "\nリプレイをロードできませんでした: ファイルが短すぎます"},
      {"no file", "", "\nリプレイをロードできませんでした: 開けません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Holds an escape sequence that sets a terminal's title, one that clears its screen, and the
    // two-byte UTF-8 form of a control character.
    const std::string name = "a\x1b]0;title\x07\x1b[2J\xc2\x9bname";
    if (!c.content.empty()) writeText(name, c.content);
    GameState g;
    startPlayedGame(g);
    kit::scriptDrop(name);
    pollDroppedFile(g, console());
    const std::string text = takeConsole();
    EXPECT_NE(text.find("a\\x1b]0;title\\x07\\x1b[2J\\xc2\\x9bname" + std::string(c.message)), std::string::npos)
        << text;
    // No raw escape byte may appear anywhere in the output, not just in the name.
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    // The cases share one name, so the file must go before "no file" runs. Removing an absent file
    // is harmless.
    fs::remove(name);
  }
}

// Pasted text is held to a dropped file's rules, with a dropped file's messages.
TEST_F(PositionTest, PastedTextThatNoFileCouldBeIsRefused) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;
  };
  const std::string tooLarge = describeInJapanese(FileError{FileProblem::TooLarge, 0, {}, TextFileLimit});
  const std::string notText = "テキストではありません";
  // The NUL case gives its length, 17, because a plain C string would end after the 12 characters
  // before the NUL.
  const Case cases[] = {
      {"past the limit", std::string(TextFileLimit + 1, '#'), tooLarge},
      {"a NUL", std::string("RRBBYY\nnext:\0\nGG\n", 17), notText},
      {"a control byte", "RRBBYY\x1b[2J\nnext:\nGG\n", notText},
      {"not UTF-8", "RRBBYY\nnext:\nGG \xff\n", notText},
  };
  GameState g;
  startPlayedGame(g);
  const GameState before = g;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::setClipboardText(c.text);
    runPositionCommand(g, PositionCommand::Paste, console());
    EXPECT_EQ(takeConsole().rfind("クリップボード\n局面をロードできませんでした: " + c.message, 0), 0u);
    EXPECT_TRUE(sameGame(g, before));
  }
  // Up to the limit it is a position like any other.
  kit::setClipboardText(std::string(ThreeChain) + std::string(TextFileLimit - std::strlen(ThreeChain), '\n'));
  // The newlines pad the text to exactly TextFileLimit bytes, so this covers both the inclusive
  // limit and blank lines after the pairs.
  runPositionCommand(g, PositionCommand::Paste, console());
  EXPECT_EQ(takeConsole(), "クリップボード\n局面をロードしました.\n");
  expectLoadedThreeChain(g);
}

TEST_F(PositionTest, RetryReturnsToTheLoadedBoardAndInitialiseEmptiesIt) {
  writeText("three.txt", ThreeChain);
  GameState g;
  startPlayedGame(g);
  kit::scriptDrop("three.txt");
  pollDroppedFile(g, console());
  const GameState loaded = g;
  // The red pair in column 2 sets off the chain; then two more moves and an edit.
  g.pairX = 2;
  for (int move = 0; move < 3; ++move) {
    dropPair(g);
    while (g.stepState != Control) g.stepTimer = 0, advanceChain(g);
  }
  ASSERT_GT(g.history[1].totalScore, 0);
  // Taken before the hand edit below: redo replays recorded moves, so the Red at (1,10) must not
  // come back with them.
  const Board afterThree = g.board;
  g.board.at(1, 10) = Red;
  g.boardEdited = true;

  // Retry rewinds to the start but keeps the recorded moves, which is why redo still works
  // afterwards.
  retryGame(g);
  EXPECT_EQ(g.board, threeChainBoard());
  EXPECT_EQ(g.sequence, loaded.sequence);
  EXPECT_EQ(g.moveIndex, 0);
  EXPECT_EQ(g.totalScore, 0);
  EXPECT_FALSE(g.boardEdited);
  // Redo steps through the moves played from it, undo back to it.
  for (int move = 0; move < 3; ++move) redoMove(g);
  EXPECT_EQ(g.board, afterThree);
  for (int move = 0; move < 3; ++move) undoMove(g);
  EXPECT_EQ(g.board, threeChainBoard());

  initialiseGame(g);
  Board empty;
  initBoard(empty);
  EXPECT_EQ(g.board, empty);
  // Initialising replaces the starting board as well, so a retry no longer finds the loaded one.
  retryGame(g);
  EXPECT_EQ(g.board, empty);
}

TEST_F(PositionTest, SaveKeyWritesNumberedFilesOfTheCurrentPosition) {
  GameState g;
  startPlayedGame(g);
  runPositionCommand(g, PositionCommand::SaveFile, console());
  EXPECT_EQ(takeConsole(), "positionフォルダを作成しました\n./position/0000.txt\n局面を保存しました.\n");
  runPositionCommand(g, PositionCommand::SaveFile, console());
  EXPECT_EQ(takeConsole(), "./position/0001.txt\n局面を保存しました.\n");
  // The lowest free number is taken: with 0000 gone and 0001 present, the next save is 0000, not
  // 0002.
  fs::remove("position/0000.txt");
  runPositionCommand(g, PositionCommand::SaveFile, console());
  EXPECT_EQ(takeConsole(), "./position/0000.txt\n局面を保存しました.\n");

  // The file starts a game on this board with the current pair first.
  Position p;
  std::string error;
  ASSERT_TRUE(parsePosition(readText("position/0001.txt"), p, error)) << error;
  EXPECT_EQ(p.board, g.board);
  // The file's pair 0 is the game's current pair, so reading on from moveIndex runs past the end
  // of the sequence and has to wrap round.
  for (int k = 0; k < SequencePairs; ++k) {
    EXPECT_EQ(p.sequence[2 * k], axisColorOf(g.sequence, g.moveIndex + k));
    EXPECT_EQ(p.sequence[2 * k + 1], childColorOf(g.sequence, g.moveIndex + k));
  }

  // A file in the folder's place: a clear failure, no file.
  fs::remove_all("position");
  // The save must report the obstacle and leave the file's content as it was.
  writeText("position", "not a folder");
  runPositionCommand(g, PositionCommand::SaveFile, console());
  EXPECT_EQ(takeConsole(), "./position\n局面を保存できませんでした: フォルダではないものがあります\n");
  EXPECT_EQ(readText("position"), "not a folder");
}

TEST_F(PositionTest, CopyAndPasteCarryThePositionThroughTheClipboard) {
  GameState g;
  startPlayedGame(g);
  runPositionCommand(g, PositionCommand::Copy, console());
  EXPECT_EQ(takeConsole(), "局面をクリップボードにコピーしました.\n");
  ASSERT_TRUE(kit::clipboardText());
  EXPECT_EQ(*kit::clipboardText(), positionText(g));

  GameState pasted;
  // A different seed from the copied game's, so matching boards and pairs can only have come
  // through the clipboard.
  startSeededGame(pasted, 99);
  runPositionCommand(pasted, PositionCommand::Paste, console());
  EXPECT_EQ(takeConsole(), "クリップボード\n局面をロードしました.\n");
  EXPECT_EQ(pasted.board, g.board);
  EXPECT_EQ(pasted.previewBoard, g.previewBoard);  // same board, same current pair
  // The copied sequence is turned to begin at the current pair, which lets the pasted game start
  // at move 0 with the same pair in hand.
  EXPECT_EQ(pasted.sequence, rotatedSequence(g.sequence, currentPair(g)));
  EXPECT_EQ(pasted.moveIndex, 0);

  kit::setClipboardText(ThreeChain);
  runPositionCommand(pasted, PositionCommand::Paste, console());
  // Empties the captured output, so the next comparison sees only its own command's lines.
  takeConsole();
  expectLoadedThreeChain(pasted);

  const GameState before = pasted;
  kit::setClipboardText("RB\nnext:\nRB\n");
  runPositionCommand(pasted, PositionCommand::Paste, console());
  EXPECT_EQ(takeConsole().rfind("クリップボード\n局面をロードできませんでした: 1行目 3列目: ", 0), 0u);
  // An empty clipboard has its own message, with no line or column, and like the short row before
  // it must leave the game alone.
  kit::setClipboardText("");
  runPositionCommand(pasted, PositionCommand::Paste, console());
  EXPECT_EQ(takeConsole(), "クリップボード\n局面をロードできませんでした: テキストがありません\n");
  EXPECT_TRUE(sameGame(pasted, before));
}
