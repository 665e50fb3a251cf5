#pragma once

#include "table/table.h"

/// Greets the players and sets the table for the first roll. Runs once, before the window shows.
void StartUp(Table& table);
