// Hands the toolkit's mouse events of the experiment area 显示画板 to the
// mouse state machine, and the ticks of 电机时钟 to the animation.
#pragma once

class QTimer;
class QWidget;

// Installs the event mapping on the widget that shows the experiment area and
// turns mouse tracking on: the wire tool draws between two presses with no
// button held, so every move must arrive.
void attach_experiment_area_events(QWidget* area);
// Connects the timer's ticks to the animation and starts it, one tick every
// kAnimationTickMs (model/apparatus.h).
void attach_motor_clock(QTimer* timer);
// Points the bell hooks of the mouse handlers at the platform's bell loop.
void install_interaction_platform_hooks();
