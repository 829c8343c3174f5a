#pragma once

// Fields of the engine's result and comparison files. Fixed fields are
// right-aligned and blank-padded; a number too wide for its field fills it
// with asterisks; rounding is half away from zero; a zero is never signed.

#include <string>
#include <string_view>

namespace kvz {

// A whole number in `width` characters.
std::string fixed_int(long long value, int width);

// `value` rounded to a whole number, in `width` characters. Not a number
// or infinite fills the field with asterisks.
std::string fixed_whole(float value, int width);

// The same appended to `line`, for the long rows of hourly values.
void append_fixed_whole(std::string& line, float value, int width);
// A whole number held in a double (a count), in `width` characters; not a
// number or infinite fills the field with asterisks.
std::string fixed_whole_number(double whole, int width);

// `value` with `decimals` (1 to 8) digits after the point, in `width`
// characters, rounded from the float's exact value.
std::string fixed_real(float value, int width, int decimals);
void append_fixed_real(std::string& line, float value, int width, int decimals);

// `text` left-aligned in `width` characters: cut or padded with blanks.
std::string fixed_text(std::string_view text, int width);

// The fixed fields of one text, noting whether each figure was held whole
// with a blank before it (a field filled by its figure, or with asterisks,
// was not). A figure with decimals that would fill its field is shown with
// fewer decimals, down to none, as far as that leaves the blank.
class FixedFields {
 public:
  std::string whole(float value, int width) { return checked(fixed_whole(value, width)); }
  std::string real(float value, int width, int decimals);
  std::string whole_number(double whole, int width) { return checked(fixed_whole_number(whole, width)); }
  void append_whole(std::string& line, float value, int width);
  void append_real(std::string& line, float value, int width, int decimals) {
    line += real(value, width, decimals);
  }
  bool all_whole() const { return all_whole_; }

 private:
  std::string checked(std::string field);
  bool all_whole_ = true;
};

// Free-format values: one blank, then the number.
std::string free_int(long long value);
std::string free_whole(float value);  // rounded half away from zero
std::string free_real(float value);   // shortest text that reads back exactly

}  // namespace kvz
