// Program entry: open the window, start a game and run frames until the window is closed.
#include <fcntl.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "ai/registry.h"
#include "app/app.h"
#include "app/draw.h"
#include "app/frame_update.h"
#include "app/log_panel.h"
#include "app/main_loop.h"
#include "app/program_options.h"
#include "game/game_state.h"
#include "platform/kit.h"
#include "sys/console.h"
#include "sys/signal_cleanup.h"

namespace {
// A standard stream started closed would be taken by the next descriptor opened (the display
// connection, a replay file) and console lines would land there; /dev/null takes its place.
void fillClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd)
    if (::fcntl(fd, F_GETFD) == -1) ::open("/dev/null", O_RDWR);
}
}  // namespace

int main(int argc, char** argv) {
  fillClosedStandardStreams();
  ProgramOptions options;
  std::string error;
  if (!parseProgramOptions({argv + 1, argv + argc}, options, error)) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), programUsage().c_str());
    return 2;
  }

  // The console is the terminal the program was started from. Standard output stays there,
  // line-buffered, so every line shows as soon as it ends, also when piped to a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // A console that goes away (the reader of a pipe ended) must not end the game: its writes
  // then fail quietly and the window keeps running.
  std::signal(SIGPIPE, SIG_IGN);
  // Ctrl-C, kill and a closed terminal end the program at once, also while an external AI
  // decides: the AI's process group and the files being written go first, then it dies of
  // the signal. Set before the window starts, so that SDL keeps its own handlers out.
  installSignalCleanup();

  // The window: 640 x 480 times the scale, the title, windowed, running while inactive. The
  // kit prints why on standard error when it cannot start (no display, no font).
  if (kit::startWindow(WindowTitle, options.scale) != 0) return -1;
  if (kit::selectBackBuffer() != 0) {
    kit::shutdown();
    return -1;
  }
  kit::acceptDroppedFiles(true);
  // Everything the window keeps while it runs, its console on standard output; the frames get
  // it from here. The log strip gets a copy of every console line from here on, shown or not,
  // so that the L key brings up the lines already printed too.
  Console console(stdout);
  App app(console);
  console.copyTo(&app.logPanel.lines);
  if (options.logPanel) showLogPanel(app.logPanel, true);

  // The AIs of the selector: the built-in ones and those ./data/ais.txt lists; a broken line
  // of the file is told on the console and the others load.
  AiRegistry ais;
  std::vector<std::string> problems;
  ais.loadExternalFile(DefaultExternalAiFile, problems);
  for (const std::string& p : problems) console.print("> %s\n", p.c_str());
  app.aiSelector.ais = &ais;
  app.aiSelector.names = ais.names();
  initialiseGame(app.game);

  runMainLoop(app, {frameUpdate, drawFrame});

  std::fflush(stdout);
  kit::shutdown();
  return 0;
}
