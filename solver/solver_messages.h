// The solver's messages: what solve_circuit leaves in solver_message, which
// the redraw puts at the head of the hint box. Written by the source solve,
// the driver, the ideal meters' solve and the multimeter's; read by the
// redraw (compose_circuit_hint hides a hint that holds 短接, 回路 or 畅通, so
// the first three keep their word) and by the benchmarks. Each starts with
// 提示： or 错误：, so the redraw puts nothing before it.
#pragma once

inline constexpr const char* kShortCircuitMessage = "错误：电源正负极短接！";
inline constexpr const char* kOpenCircuitMessage = "提示：电源没有形成回路。";
inline constexpr const char* kClosedCircuitMessage = "提示：电路畅通。";
// A circuit beyond the solver, and the multimeter's probes across one.
inline constexpr const char* kCapacityMessage =
    "提示：电路结构超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
inline constexpr const char* kProbeCapacityMessage =
    "提示：多用表两表笔间电路超出程序目前的运算能力，计划以后升级支持更多的电路运算。";
