// External AIs run as real child processes: small shell programs that behave well or badly.
#include "ai/external/external_ai.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "ai/ai_player.h"
#include "ai/external/external_options.h"
#include "ai/external/external_protocol.h"
#include "ai/registry.h"
#include "ai/runner.h"
#include "ai_test_support.h"
#include "position/position_file.h"
#include "support/board_text.h"

namespace {

// Shell lines shared by the programs below: the handshake, and reading one request.
constexpr const char* Hello = "read -r l; echo 'hello 1 test program'; ";
// Stops at "# go" and leaves whatever follows for the next read. It also stops when read fails at
// the end of the input, so a script that loops on it goes on as if it had been asked. That is why
// some tests clean up their files only after the ExternalAi is destroyed.
constexpr const char* ReadRequest = "while read -r l; do [ \"$l\" = '# go' ] && break; done; ";

// The default limit of 20 s is long so that a slow machine does not turn another outcome into a
// timeout. Tests that want the timeout itself pass 300 ms.
ExternalAiSpec shellAi(const std::string& script, int timeoutMs = 20000) {
  return {"sh-ai", {"sh", "-c", script}, timeoutMs, {}};
}

// Only makes a name, not the file. The process id in it keeps test programs running at the same
// time out of each other's files.
std::filesystem::path scratchFile(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("tokokupuro-external-" + std::to_string(getpid()) + "-" + name);
}

// A file that cannot be opened reads as an empty string, so a test comparing the contents then
// fails on the comparison.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The pid a program printed as "log pid N".
pid_t loggedPid(const std::string& console) {
  std::smatch m;
  // The first match counts, so a test that compares the pids of two decisions has to take the
  // console text between them. Without a match the result is -1, which processGone never reports
  // as gone.
  if (!std::regex_search(console, m, std::regex("pid ([0-9]+)"))) return -1;
  return static_cast<pid_t>(std::stoi(m[1]));
}

// Signal 0 sends nothing and only asks whether the process exists. One that has ended but is not
// yet reaped still exists, so true means it has been reaped as well. The check for pid > 0 matters
// because kill gives 0 and -1 a meaning of their own: the caller's group, and every process it may
// signal.
bool processGone(pid_t pid) { return pid > 0 && kill(pid, 0) == -1 && errno == ESRCH; }

// Gone, or ended and waiting to be reaped by a process other than this one (whoever adopted
// it); a killed process ends soon but not at once.
bool processEnds(pid_t pid) {
  // A thousand tries 10 ms apart give the process about ten seconds to end.
  for (int tries = 0; tries < 1000; ++tries) {
    if (processGone(pid)) return true;
    // The line begins with the pid, the name in parentheses, the state and the parent's pid.
    // Reading by blanks works because the names expected here, such as (sleep), contain none. If
    // the process vanishes before the read, the extraction fails and the next round finds it gone.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string number, name, state;
    pid_t parent = 0;
    // A zombie whose parent is this very process does not count as ended: that would be a child
    // which ExternalAi started and failed to reap.
    if (stat >> number >> name >> state >> parent && state == "Z" && parent != getpid()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

Board someBoard() { return boardFromRows({"G.....", "B.....", "R..G.G", "RBBBGG"}); }

// Where the first byte a terminal would obey is (C0 but tab and line feed, DEL, C1 in UTF-8).
std::size_t rawControlAt(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) return i;
    // The mask keeps the top three bits, so it matches second bytes 0x80 to 0x9F: 0x9B gives 0x80
    // and is reported, while 0xA9 (the second byte of ©) gives 0xA0 and is not.
    if (c == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80) return i;
  }
  return std::string::npos;
}

// How many lines of `text` begin with `prefix`.
int linesStartingWith(const std::string& text, const std::string& prefix) {
  int count = 0;
  for (std::size_t at = 0; at < text.size();) {
    // The comparison may run past the end of the line, so a prefix ending in "\n" matches a whole
    // line. Where less text is left than the prefix is long, the two simply differ.
    count += text.compare(at, prefix.size(), prefix) == 0;
    const std::size_t end = text.find('\n', at);
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return count;
}

}  // namespace

TEST(ExternalAi, KeepsOneProcessAcrossDecisionsAndPrintsItsLogAndErrors) {
  // The program counts its requests in a shell variable and answers with the count as the
  // rotation, so the second answer can be 2 2 only if the same shell is still running. Its reply
  // ends in "\r\n", which checks that a carriage return before the line feed does not spoil a
  // move.
  ExternalAi ai(shellAi(std::string(Hello) + "n=0; while true; do " + ReadRequest +
                        "n=$((n+1)); echo \"log decision $n pid $$\"; echo 'to stderr' >&2; "
                        "printf 'move 2 %d\\r\\n' $n; done"));
  ConsoleCapture capture;
  EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Red), capture.console()), (Move{2, 1}));
  const std::string first = capture.take();
  EXPECT_NE(first.find("> sh-ai: started 'test program' (protocol 1)\n"), std::string::npos) << first;
  EXPECT_NE(first.find("\ndecision 1 pid "), std::string::npos) << first;
  EXPECT_NE(first.find("> sh-ai stderr: to stderr\n"), std::string::npos) << first;

  EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Red), capture.console()), (Move{2, 2}));
  const std::string second = capture.take();
  // The first text was taken off the capture, so a "started" here could come only from a second
  // start.
  EXPECT_EQ(second.find("started"), std::string::npos) << second;
  EXPECT_NE(second.find("decision 2 pid "), std::string::npos) << second;
  EXPECT_EQ(loggedPid(first), loggedPid(second));
}

TEST(ExternalAi, TheRequestIsAPositionFileOfWhatABuiltInAiReceives) {
  const auto dump = scratchFile("request.txt");
  Board board = someBoard();
  board.at(6, 14) = Garbage;  // rows up to 14 travel
  NextSequence next = uniformSequence(Blue, Yellow);
  // The first and the last of the 128 pairs differ from the rest, so a request that cut the
  // sequence short or shifted it would not compare equal.
  setPair(next, 0, Red, Green);
  setPair(next, 127, Green, Green);
  std::string request;
  {
    // Each line is appended to the file before the next is read, and the answer follows the line
    // "# go", so the whole request is on disk when decide returns. The greeting is read by Hello
    // and does not get into the file.
    ExternalAi ai(shellAi(std::string(Hello) + "while read -r l; do echo \"$l\" >> '" + dump.string() +
                          "'; [ \"$l\" = '# go' ] && echo 'move none'; done"));
    ConsoleCapture capture;
    EXPECT_EQ(ai.decide(board, next, capture.console()), NoMove);
    request = readFile(dump);
  }
  // Only now: the program writes down every line it reads, the quit at its end too.
  std::filesystem::remove(dump);

  // The text must match what positionRequest writes for request number 1. Parsing it back then
  // shows that the request is a complete position file which keeps the board, row 14 included, and
  // the sequence.
  EXPECT_EQ(request, positionRequest(1, board, next));
  Position position;
  std::string error;
  ASSERT_TRUE(parsePosition(request, position, error)) << error;
  EXPECT_EQ(position.board, board);
  EXPECT_EQ(position.sequence, next);
}

TEST(ExternalAi, EveryFaultIsToldCostsNoMoveAndStopsTheProgram) {
  // One way for a program to fail, and a part of the message it must cause. An empty script stands
  // for a command that does not exist. Only the cases meant to run out of time have the short
  // limit. Scripts that end in cat stay alive after the offending line, so the fault has to come
  // from that line and not from an exit; with exec sleep the sleeper takes over the shell's pid,
  // so the logged pid is its own.
  struct Case {
    const char* what;
    std::string script;
    int timeoutMs;
    const char* message;
  };
  const std::string crash = std::string(Hello) + ReadRequest + "echo 'log pid '$$; kill -SEGV $$";
  const Case cases[] = {
      {"cannot start", "", 20000, "cannot start '/nonexistent/program': No such file or directory"},
      {"exits at once", "exit 3", 20000, "exited with code 3 before saying hello"},
      {"unknown protocol", "read -r l; echo 'hello 3 new'; cat", 20000,
       "speaks protocol 3; this simulator speaks protocol 1 or 2"},
      {"no ready", "read -r l; echo 'hello 2 slow'; echo 'option a int 1 0 2'; exec sleep 30", 300,
       "did not say ready within 300 ms"},
      {"exits before ready", "read -r l; echo 'hello 2 short'; exit 4", 20000,
       "exited with code 4 before saying ready"},
      {"a move in the greeting", "read -r l; echo 'hello 2 eager'; echo 'move 3 0'; cat", 20000,
       "said 'move 3 0' in its greeting, which is not 'option ...', 'log TEXT' or 'ready'"},
      {"no hello", "read -r l; echo 'ready!'; cat", 20000, "said 'ready!' instead of 'hello 1 NAME'"},
      {"silent at start", "exec sleep 30", 300, "did not say hello within 300 ms"},
      {"crashes", crash, 20000, "was killed by signal 11"},
      {"exits while answering", std::string(Hello) + ReadRequest + "echo 'log pid '$$; exit 0", 20000,
       "exited with code 0 before answering"},
      // A helper it started keeps its output open; the helper goes with it.
      {"exits at once, a helper left", "sleep 30 & echo \"log pid $!\"; exit 3", 20000,
       "exited with code 3 before saying hello"},
      {"exits while answering, a helper left",
       std::string(Hello) + ReadRequest + "sleep 30 & echo \"log pid $!\"; exit 5", 20000,
       "exited with code 5 before answering"},
      {"babbles", std::string(Hello) + ReadRequest + "echo 'log pid '$$; echo 'I would go left'; cat", 20000,
       "answered 'I would go left', which is not a reply"},
      {"bad move line", std::string(Hello) + ReadRequest + "echo 'log pid '$$; echo 'move left 0'; cat",
       20000, "answered 'move left 0', which is not a reply"},
      // Control bytes and a NUL are shown as escapes, not sent raw to the terminal.
      {"control bytes",
       std::string(Hello) + ReadRequest + "echo 'log pid '$$; printf 'mo\\033[2Jve\\000 1\\n'; cat", 20000,
       "answered 'mo\\x1b[2Jve\\x00 1', which is not a reply"},
      {"silent", std::string(Hello) + ReadRequest + "echo 'log pid '$$; exec sleep 30", 300,
       "did not answer within 300 ms"},
      {"endless line", std::string(Hello) + ReadRequest + "echo 'log pid '$$; yes | tr -d '\\n'", 20000,
       "wrote a line longer than"},
      {"endless log", std::string(Hello) + ReadRequest + "echo 'log pid '$$; yes 'log more'", 20000,
       "wrote more than"},
      // Closed before the greeting, so that the request meets a closed input.
      {"closes its input and runs on",
       "read -r l; exec 0<&-; echo \"pid $$\" >&2; echo 'hello 1 deaf'; exec sleep 30", 20000,
       "closed its input and went on running before reading its request"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExternalAiSpec entry = shellAi(c.script, c.timeoutMs);
    if (c.script.empty()) entry.command = {"/nonexistent/program"};
    ExternalAi ai(entry);
    ConsoleCapture capture;
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), NoMove);
    const std::string text = capture.text();
    EXPECT_NE(text.find("> sh-ai: "), std::string::npos) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_NE(text.find("no move"), std::string::npos) << text;
    // Whatever the fault was, the program must not be kept for the next decision.
    EXPECT_FALSE(ai.running());
    // Some scripts print no pid and skip this check. In the two helper cases the pid is that of
    // the background sleep ($!), not of the shell, so they show that the helper is stopped too.
    // The helper is not a child of this process and is reaped by another one, hence processEnds
    // and not processGone.
    if (const pid_t pid = loggedPid(text); pid > 0) {
      EXPECT_TRUE(processEnds(pid)) << "still running: " << pid;
    }
  }
}

TEST(ExternalAi, StartsAfreshOnTheRequestAfterAFault) {
  // The first process dies on its request; the next one finds the marker and answers.
  const auto marker = scratchFile("marker");
  // A marker left over from an earlier run would make the first process answer instead of dying.
  std::filesystem::remove(marker);
  {
    ExternalAi ai(shellAi(std::string(Hello) + "while true; do " + ReadRequest + "if [ -e '" +
                          marker.string() + "' ]; then echo 'move 4 0'; else touch '" + marker.string() +
                          "'; exit 1; fi; done"));
    ConsoleCapture capture;
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), NoMove);
    EXPECT_NE(capture.take().find("exited with code 1 before answering"), std::string::npos);
    // The same ExternalAi object is asked again: a fault costs the one decision, and the next
    // request starts a new process. As the console was emptied above, the "started" found below
    // belongs to that second start.
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{4, Up}));
    EXPECT_NE(capture.take().find("started"), std::string::npos);
  }
  // Only now: the program's quit ends its request loop, and it makes the marker again.
  std::filesystem::remove(marker);
}

TEST(ExternalAi, ClosingSaysQuitAndKillsAProgramThatStaysOn) {
  // Touched by the polite program alone, and only if the line it reads after its answer is exactly
  // "quit". Its existence at the end shows that the line was sent and that the program had time to
  // act on it before being killed.
  const auto quitSeen = scratchFile("quit");
  std::filesystem::remove(quitSeen);
  struct Case {
    const char* what;
    std::string script;
  };
  // The deaf program reads from /dev/null, so it sees neither the quit line nor the closing of its
  // input. It also ignores TERM and HUP, and ignored signals stay ignored across exec, so the
  // sleep must be stopped with a signal that cannot be ignored.
  const Case cases[] = {
      {"polite", std::string(Hello) + ReadRequest +
                     "echo \"log pid $$\"; echo 'move none'; read -r l; "
                     "[ \"$l\" = quit ] && touch '" +
                     quitSeen.string() + "'"},
      {"deaf", std::string(Hello) + ReadRequest +
                   "echo \"log pid $$\"; echo 'move none'; "
                   "trap '' TERM HUP; exec sleep 60 < /dev/null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pid_t pid = -1;
    {
      // The inner block ends the life of the ExternalAi, and its destructor is what closes the
      // program.
      ExternalAi ai(shellAi(c.script));
      ConsoleCapture capture;
      EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), NoMove);
      pid = loggedPid(capture.text());
      ASSERT_GT(pid, 0) << capture.text();
    }
    // No waiting here, unlike in the fault test: by the time the destructor returns, the process
    // must have been both ended and reaped.
    EXPECT_TRUE(processGone(pid));
  }
  EXPECT_TRUE(std::filesystem::exists(quitSeen));
  std::filesystem::remove(quitSeen);
}

TEST(ExternalAi, RunsThroughTheRunnerLikeABuiltInAi) {
  struct Case {
    const char* reply;
    Move expected;
    bool moves;
  };
  // "move 6 1" is a readable reply that cannot be carried out: the result still reports it, but
  // the pair stays on its starting column 3. "move 5 1" is carried out and takes the pair to
  // column 5.
  const Case cases[] = {
      {"move 5 1", {5, Right}, true}, {"move 6 1", {6, Right}, false}, {"move none", NoMove, false}};
  AiRegistry ais;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    const int number = ais.addExternal(
        shellAi(std::string(Hello) + ReadRequest + "echo 'log thinking'; echo '" + c.reply + "'; cat"));
    GameState g;
    g.sequence = uniformSequence(Yellow, Green);
    g.pairX = 3;
    g.pairRotation = Up;
    const GameState before = g;
    ConsoleCapture capture;
    EXPECT_EQ(runAi(g, ais, number, capture.console()).move, c.expected);
    // A pattern and not plain text because the time taken varies, so the literal parentheses are
    // escaped. regex_match has to cover the whole console text, so an additional or missing line
    // fails the test. The program's "log thinking" appears without its "log " prefix.
    const std::string expected =
        "> 計算開始 : sh-ai\n> sh-ai: started 'test program' \\(protocol 1\\)\nthinking\n"
        "> 計算終了 \\([0-9]+ ms\\) \n> Result:\\(" +
        std::to_string(c.expected.x) + "," + std::to_string(c.expected.r) + "\\)\n";
    EXPECT_TRUE(std::regex_match(capture.text(), std::regex(expected))) << capture.text();
    EXPECT_EQ(g.pairX, c.moves ? c.expected.x : 3);
    // The runner may move the pair, but it does not drop it: board, sequence and move index stay
    // as they were.
    EXPECT_EQ(g.board, before.board);
    EXPECT_EQ(g.sequence, before.sequence);
    EXPECT_EQ(g.moveIndex, before.moveIndex);

    // A player of its own runs a process of its own, with the same answer.
    AiPlayer player(ais, number);
    EXPECT_STREQ(player.name(), "sh-ai");
    EXPECT_EQ(runAi(g, player, capture.console()).move, c.expected);
  }
}

TEST(ExternalAi, WhatItWritesReachesTheConsoleEscapedAndUncut) {
  // The scripts pass through two readers: C++ turns "\\033" into \033, which the shell's printf
  // turns into the byte 0x1B. A log line that begins with ">" is shown as "\>", so that it cannot
  // pass for one of the console's own lines such as the result.
  struct Case {
    const char* what;
    const char* script;  // writes one line while answering
    const char* shown;   // how the console shows it
  };
  const Case cases[] = {
      {"clear screen", "printf 'log a\\033[2Jb\\n'", "\na\\x1b[2Jb\n"},
      {"clipboard write", "printf 'log \\033]52;c;aGk=\\007\\n'", "\n\\x1b]52;c;aGk=\\x07\n"},
      {"C1 control", "printf 'log x\\302\\233y\\n'", "\nx\\xc2\\x9by\n"},
      {"NUL", "printf 'log cut\\000here\\n'", "\ncut\\x00here\n"},
      {"forged result line", "echo 'log > Result:(3,0)'", "\n\\> Result:(3,0)\n"},
      {"standard error", "printf 'e\\033]0;title\\007\\000f\\n' >&2",
       "\n> sh\\x1b[31m-ai stderr: e\\x1b]0;title\\x07\\x00f\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExternalAiSpec entry = shellAi(std::string(Hello) + ReadRequest + c.script + "; echo 'move 2 0'; cat");
    // The AI's own name carries an escape sequence too, since it is printed in front of messages
    // and must be escaped like the program's output.
    entry.name = "sh\033[31m-ai";
    ExternalAi ai(entry);
    ConsoleCapture capture;
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{2, Up}));
    const std::string text = capture.text();
    EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    EXPECT_NE(text.find("> sh\\x1b[31m-ai: started 'test program'"), std::string::npos) << text;
    // Looks through the whole console text, so a raw control byte outside the expected line is
    // found as well.
    EXPECT_EQ(rawControlAt(text), std::string::npos) << text;
  }
}

TEST(ExternalAi, StandardErrorIsShownUpToTheLimitsOfADecisionAndTheRestCounted) {
  // Both limits come from the classes that enforce them, so the expected counts follow when a
  // limit is changed.
  const std::size_t lineBytes = ChildProcess::MaxLineBytes;
  const int lines = ExternalAi::MaxLogLines;
  struct Case {
    const char* what;
    std::string script;  // written to standard error before each answer
    int shownLines;      // standard error lines shown
    std::size_t droppedBytes;
    int droppedLines;
  };
  // The first case writes 500 lines too many of "err\n", four bytes each: 2000 bytes and 500 lines
  // dropped. In the second the single line is shown cut to lineBytes, so no line counts as
  // dropped, but the bytes behind the cut do, and its line feed with them: 1048576 - lineBytes +
  // 1.
  const Case cases[] = {
      {"too many lines", "yes err | head -n " + std::to_string(lines + 500), lines, 500 * 4, 500},
      // Sixteen times what a pipe holds in one line: cut, and read to its end all the same, or
      // the program would wait for ever on a full pipe and never answer.
      {"a flood in one line", "head -c 1048576 /dev/zero | tr '\\000' y; echo", 1, 1048576 - lineBytes + 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExternalAi ai(shellAi(std::string(Hello) + "while true; do " + ReadRequest + "{ " + c.script +
                          "; } >&2; echo 'move 2 0'; done"));
    ConsoleCapture capture;
    for (int decision = 1; decision <= 2; ++decision) {  // the limits hold for each decision
      SCOPED_TRACE(decision);
      EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{2, Up}));
      const std::string text = capture.take();
      const std::string dropped = "> sh-ai stderr: " + std::to_string(c.droppedBytes) +
                                  " bytes dropped in this decision (" + std::to_string(c.droppedLines) +
                                  " lines past the first " + std::to_string(lines);
      // One more than the lines shown, because the note about the dropped bytes begins with the
      // same prefix.
      EXPECT_EQ(linesStartingWith(text, "> sh-ai stderr: "), c.shownLines + 1) << text.substr(0, 300);
      EXPECT_EQ(linesStartingWith(text, dropped), 1) << text.substr(text.size() - std::min<std::size_t>(300, text.size()));
      // A ceiling for one decision's output: the largest number of lines, each of full length with
      // 32 bytes to spare for its prefix.
      EXPECT_LE(text.size(), lines * (lineBytes + 32));
    }
    // Too much standard error is cut but is not a fault, so the program is kept.
    EXPECT_TRUE(ai.running());
  }
}

TEST(ExternalAi, OutputWaitingBeforeARequestIsAFaultAndTheProgramStartsAfresh) {
  struct Case {
    const char* what;
    std::string script;
    // Output sent with the greeting already waits at the first request. A line sent after an
    // answer can be met only by the second, so that case first needs one decision that succeeds.
    int faultyDecision;  // the first decision that meets the early output
    const char* early;
  };
  const Case cases[] = {
      // Each written at once with what comes before it, so that it waits when the request is due.
      {"a move with its greeting",
       "read -r l; printf 'hello 1 test program\\nmove 3 0\\n'; while true; do " + std::string(ReadRequest) +
           "echo 'move 4 0'; done",
       1, "'move 3 0'"},
      {"a line after its answer",
       std::string(Hello) + "while true; do " + ReadRequest + "printf 'move 4 0\\nlog late\\n'; done", 2,
       "'log late'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExternalAi ai(shellAi(c.script));
    ConsoleCapture capture;
    for (int decision = 1; decision < c.faultyDecision; ++decision)
      EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{4, Up}));
    capture.take();
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), NoMove);
    const std::string text = capture.take();
    // The early "move 3 0" must not be taken as the answer to the request: it is quoted in the
    // message, and the decision gives no move.
    EXPECT_NE(text.find("> sh-ai: wrote " + std::string(c.early) + " before it was asked; no move"), std::string::npos)
        << text;
    EXPECT_FALSE(ai.running());
    EXPECT_EQ(ai.faults(), 1);
    // Started afresh, the program is asked before its early output is looked at again.
    ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console());
    EXPECT_NE(capture.take().find("started"), std::string::npos);
  }
}

namespace {
// A program that writes down the "set" lines and request headers it reads, and answers
// "move 1 0" to every request.
std::string recordingLoop(const std::filesystem::path& record) {
  // A line is recorded before the next one is read, so the file shows where set lines stand
  // relative to the request headers. The quit line matches no pattern, so the record stays the
  // same when the program is closed and can be read afterwards.
  return "while read -r l; do case \"$l\" in 'set '*|'# position'*) echo \"$l\" >> '" + record.string() +
         "';; '# go') echo 'move 1 0';; esac; done";
}
}  // namespace

TEST(ExternalAiOptions, AStrictVersionOneProgramGetsNoSetLinesAndKeepsWorking) {
  const auto record = scratchFile("strict.txt");
  std::filesystem::remove(record);
  {
    // The program leaves with code 9 unless the first line it gets is exactly "hello 1", so the
    // opening line has to be one that a strict version 1 program accepts.
    ExternalAiSpec entry = shellAi("read -r l; [ \"$l\" = 'hello 1' ] || exit 9; echo 'hello 1 strict'; " +
                                   recordingLoop(record));
    entry.settings = {{"risk", 0.5}};
    ExternalAi ai(entry);
    ConsoleCapture capture;
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{1, Up}));
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{1, Up}));
    const std::string text = capture.text();
    EXPECT_NE(text.find("> sh-ai: started 'strict' (protocol 1)\n"), std::string::npos) << text;
    // The second decision must not repeat the notice.
    EXPECT_EQ(
        linesStartingWith(text, "> sh-ai: setting risk=0.5 ignored: the program declares no option 'risk'\n"),
        1)
        << text;
    EXPECT_TRUE(ai.options().empty());
  }
  EXPECT_EQ(readFile(record), "# position 1\n# position 2\n");
  std::filesystem::remove(record);
}

// Sets are sent for the values the program does not hold: after a start those other than the
// defaults, then only what changes; a program started afresh counts from its defaults again.
TEST(ExternalAiOptions, SendsOnlyTheValuesTheProgramHasNotReceived) {
  const auto record = scratchFile("sets.txt");
  std::filesystem::remove(record);
  {
    // It dies on its fourth request, so that the fifth starts it afresh.
    ExternalAiSpec entry = shellAi(
        "read -r l; echo 'hello 2 tunable'; echo 'option a int 1 0 10'; echo 'log thinking it over'; "
        "echo 'option b float 0.5 0 1'; echo 'option c int 5 0 9'; echo 'ready'; "
        "while read -r l; do case \"$l\" in 'set '*|'# position'*) echo \"$l\" >> '" +
        record.string() +
        "';; esac; [ \"$l\" = '# position 4' ] && exit 1; [ \"$l\" = '# go' ] && echo 'move 1 0'; done");
    // The four settings cover the cases of a first start: a = 2.6 is rounded to 3, b = 0.5 equals
    // its default and is not sent, c = 12 is brought down to its maximum 9, and zz is not
    // declared, so it is reported and left out.
    entry.settings = {{"a", 2.6}, {"b", 0.5}, {"c", 12}, {"zz", 1}};
    ExternalAi ai(entry);
    ConsoleCapture capture;
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{1, Up}));
    const std::string first = capture.take();
    EXPECT_NE(first.find("thinking it over\n> sh-ai: started 'tunable' (protocol 2)\n"), std::string::npos)
        << first;
    EXPECT_NE(first.find("> sh-ai: setting c=12 is outside 0..9 and is sent as 9\n"), std::string::npos)
        << first;
    EXPECT_NE(first.find("> sh-ai: setting zz=1 ignored: the program declares no option 'zz'\n"),
              std::string::npos)
        << first;
    // The log line between the declarations neither ends the greeting nor costs an option.
    ASSERT_EQ(ai.options().size(), 3u);
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{1, Up}));
    // The new settings replace the old ones and are not merged with them. The program already
    // holds a = 3, so nothing is sent for it; b changes to 0.1; c is no longer set, so it goes
    // back to its default and "set c 5" is sent.
    ai.changeSettings({{"a", 3}, {"b", 0.1}});
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{1, Up}));
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), NoMove);
    EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{1, Up}));
    const std::string later = capture.take();
    EXPECT_NE(later.find("started 'tunable'"), std::string::npos) << later;
    EXPECT_EQ(later.find("setting"), std::string::npos) << later;  // told at the first start only
  }
  // Set lines come before the header of the request they apply to, and the second request has none
  // because nothing changed. After the restart the numbering begins at 1 again and a and b are
  // sent anew, while c is not, since the new process already holds its default 5.
  EXPECT_EQ(readFile(record),
            "set a 3\nset c 9\n# position 1\n"
            "# position 2\n"
            "set b 0.1\nset c 5\n# position 3\n"
            "# position 4\n"
            "set a 3\nset b 0.1\n# position 1\n");
  std::filesystem::remove(record);
}

TEST(ExternalAiOptions, ABadDeclarationIsToldAndIgnoredAndTheGoodOnesStillWork) {
  struct Case {
    const char* what;
    std::string declare;  // shell lines that write the declarations after a good one
    std::string message;  // after "declaration "
  };
  // Two cases sit just past a limit: a name of 33 characters where 32 are allowed, and 64 options
  // after the good one, so that x64 is the 65th and is refused while x1 to x63 are accepted.
  const Case cases[] = {
      {"unknown type", "echo 'option x bool 1 0 1'",
       "'option x bool 1 0 1' ignored: unknown type 'bool' (expected int or float)"},
      {"default outside", "echo 'option x float 2 0 1.5'",
       "'option x float 2 0 1.5' ignored: the default 2 is outside 0..1.5"},
      {"MIN above MAX", "echo 'option x int 1 5 0'", "'option x int 1 5 0' ignored: MIN 5 is above MAX 0"},
      {"repeated name", "echo 'option good int 7 0 10'",
       "'option good int 7 0 10' ignored: the option 'good' is declared already"},
      {"too few words", "echo 'option x int 1 0'",
       "'option x int 1 0' ignored: expected 'option NAME int|float DEFAULT MIN MAX'"},
      {"bad name", "echo 'option x.y int 1 0 1'",
       "'option x.y int 1 0 1' ignored: the name 'x.y' is not 1..32 letters, digits, '_' or '-'"},
      {"long name", "echo 'option " + std::string(33, 'n') + " int 1 0 1'",
       "'option " + std::string(33, 'n') + " int 1 0 1' ignored: the name '" + std::string(33, 'n') +
           "' is not 1..32 letters, digits, '_' or '-'"},
      {"no number", "echo 'option x float low 0 1'",
       "'option x float low 0 1' ignored: 'low' is not a finite number"},
      {"fraction for an int", "echo 'option x int 0.5 0 1'",
       "'option x int 0.5 0 1' ignored: '0.5' is not a whole number"},
      {"65 options", "i=1; while [ $i -le 64 ]; do echo \"option x$i int 0 0 1\"; i=$((i+1)); done",
       "'option x64 int 0 0 1' ignored: more than 64 options"},
  };
  const auto record = scratchFile("declarations.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The program appends to the record, so lines from the case before would spoil the comparison.
    std::filesystem::remove(record);
    {
      ExternalAiSpec entry = shellAi("read -r l; echo 'hello 2 declares'; echo 'option good int 1 0 10'; " +
                                     c.declare + "; echo ready; " + recordingLoop(record));
      entry.settings = {{"good", 4}};
      ExternalAi ai(entry);
      ConsoleCapture capture;
      EXPECT_EQ(ai.decide(someBoard(), uniformSequence(Red, Blue), capture.console()), (Move{1, Up}));
      const std::string text = capture.text();
      // Exactly one complaint: the bad declaration is reported once and the others not at all. The
      // set line checked below shows that the good option still works.
      EXPECT_EQ(linesStartingWith(text, "> sh-ai: declaration "), 1) << text;
      EXPECT_NE(text.find("> sh-ai: declaration " + c.message), std::string::npos) << text;
    }
    EXPECT_EQ(readFile(record), "set good 4\n# position 1\n");
  }
  std::filesystem::remove(record);
}

TEST(ExternalAiOptions, ValuesAreClampedRoundedAndWrittenToReadBackExactly) {
  // The values after the name are whether the option is an int, its default, its minimum and its
  // maximum.
  OptionDeclaration whole{"n", true, 0, -5, 5};
  OptionDeclaration large{"n", true, 0, 0, 1e12};
  OptionDeclaration real{"x", false, 0, -1e6, 1e6};
  struct Case {
    // A reference, so the declarations above must outlive the table.
    const OptionDeclaration& option;
    double value;
    const char* sent;
  };
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. A zero is written without a sign,
  // whether it comes from rounding -0.2 or is -0.0 itself. A float gets as many digits as it takes
  // to read back the same value: 0.8 needs one, 0.1 + 0.2 needs seventeen. A large float may use
  // an exponent (2e6 is clamped to 1e+06), but an int is written out as 1000000.
  const Case cases[] = {
      {whole, 2.5, "3"},
      {whole, -2.5, "-3"},
      {whole, 99, "5"},
      {whole, -0.2, "0"},
      {real, 0.8, "0.8"},
      {real, 1e-5, "1e-05"},
      {real, 0.1 + 0.2, "0.30000000000000004"},
      {real, 2e6, "1e+06"},
      {real, -0.0, "0"},
      {large, 1e6, "1000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(optionValueText(c.option, c.value), c.sent) << c.value;
}
