#pragma once
// The console: every line the AIs, the replay commands and the board dump print goes
// through here, UTF-8, flushed at once. Tools and tests may point it at another stream
// (a memory stream to capture an AI's lines, for example).
#include <cstdio>

class ConsoleLines;

FILE* consoleStream();
void setConsoleStream(FILE* stream);

// While set, what each console write puts on the stream is also appended to `copy` (the
// window's log strip); the stream gets the same bytes as without it. nullptr ends the copy.
void setConsoleCopy(ConsoleLines* copy);

// printf-style write to the console stream, flushed afterwards.
void consolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The system's error number of the first console write that failed, 0 while every write
// succeeded: a tool checks it before it reports success.
int consoleWriteError();
