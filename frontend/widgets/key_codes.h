#pragma once

// The codes the key handlers of ControlEvents compare with. key_press gets the
// character code, key_down and key_up the key code; Enter, Tab, Backspace and Esc
// have the same number in both.

// Character codes (key_press).
inline constexpr int key_backspace = 8;
inline constexpr int key_tab = 9;
inline constexpr int key_line_feed = 10;   // Ctrl+J
inline constexpr int key_enter = 13;
inline constexpr int key_escape = 27;

// Key codes (key_down, key_up). Letters and digits are the codes of "A"-"Z" and
// "0"-"9"; F1 to F24 run on from key_f1.
inline constexpr int key_page_up = 33;
inline constexpr int key_page_down = 34;
inline constexpr int key_end = 35;
inline constexpr int key_home = 36;
inline constexpr int key_arrow_left = 37;
inline constexpr int key_arrow_up = 38;
inline constexpr int key_arrow_right = 39;
inline constexpr int key_arrow_down = 40;
inline constexpr int key_delete = 46;
inline constexpr int key_f1 = 112;

// The three characters every input lets through untouched: they move on or erase.
constexpr bool is_enter_tab_or_backspace(int key) {
  return key == key_enter || key == key_tab || key == key_backspace;
}
