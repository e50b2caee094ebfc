/*
 * Defines the shared board state; resetting it also drops the loaded pictures.
 */
#include "board/board_globals.h"

BoardUi board_ui;

void reset_board_ui() { board_ui = BoardUi{}; }
