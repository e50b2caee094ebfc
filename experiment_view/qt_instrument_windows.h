// The instrument windows as the openers see them: each is non-modal, made
// when opened (its created handler runs) and destroyed when closed (its
// will-be-destroyed handler runs and the focus goes back to 显示画板).
#pragma once
#include <string>

class QWidget;

// Points the instrument logic at the toolkit: built-in pictures, window moves
// and sizes of the close-ups. Start-up calls it once.
void install_instrument_window_hooks();

// The window the instrument windows belong to (the main window): they stay
// above it while the user works on the experiment area and close with it.
// nullptr leaves new windows on their own.
void set_instrument_window_owner(QWidget* owner);

// Opens the window when it is closed; nothing when it is open.
void open_resistance_box_window();
void open_multimeter_window();
void open_meter_close_up_window(int n);

void close_resistance_box_window();
void close_multimeter_window();
void close_meter_close_up_window(int n);

// The open window, or nullptr (for captions, placement and raising).
QWidget* resistance_box_window();
QWidget* multimeter_window_widget();
QWidget* meter_close_up_window(int n);

// Caption in GBK; the title bar is given at most kLongestWindowCaption
// characters of it.
void set_window_caption(QWidget* window, const std::string& gbk_caption);
