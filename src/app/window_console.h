#pragma once
// TRANSITIONAL: the window's console until the app record carries it.
#include "sys/console.h"

Console& windowConsole();
