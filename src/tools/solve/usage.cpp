/*
 * Supplies the two fixed texts of the command line, a short usage reminder and the full help. Both
 * are string literals returned as views, so nothing is allocated and the views stay valid for the
 * whole run. Nothing is computed or checked here: a change to a mode, option, column or exit
 * status has to be carried into the wording by hand.
 */
#include "usage.h"

namespace keskor::solve {

std::string_view UsageText() {
    // The adjacent literals join into one string, so each line must bring its own "\n". The last
    // one ends the text, and a caller need not add another.
    return "Usage: keskor-solve [--base A|B|C] [--decimal-separator CHAR] sss|ssa|saa VALUE VALUE VALUE\n"
           "   or: keskor-solve [--decimal-separator CHAR] --batch [FILE]\n"
           "Try 'keskor-solve --help' for more information.\n";
}

std::string_view HelpText() {
    // In a raw literal the line breaks, indentation and quotes are printed just as they are typed.
    // A closing parenthesis directly followed by a double quote would end the text early. The
    // eight result columns are listed in the same order as the column names in the report text,
    // and the quoting rule is the one CsvNeedsQuotes applies.
    return R"(Usage: keskor-solve [OPTIONS] MODE VALUE VALUE VALUE
   or: keskor-solve [--decimal-separator CHAR] --batch [FILE]

Solves a triangle with the same rules and the same digits as the Keskor
window: the values are read as the window's fields read them, and every
result is the text the window would show.

Modes (the values in this order):
  sss  A B C           three sides
  ssa  A B ANGLE_A     two sides and the angle opposite the first
  saa  A ANGLE_A ANGLE_B
                       one side, the angle opposite it and a second angle
Angles are in degrees.

Options:
  --base A|B|C              the side the height is measured to (default A);
                            a right angle chooses the base itself
  --decimal-separator CHAR  the decimal separator for reading and writing
                            numbers (default: the locale's, as the window)
  --batch [FILE]            solve every row of a CSV file (standard input
                            when FILE is absent or "-")
  -h, --help                show this text
  --                        end of options (for a value that begins "--")

One triangle: prints the eight fields with the window's captions, the base
used, and "This is a right triangle." when the window shows that notice.
An error notice or error report is written to standard error with the
window's text, and the exit status is 1.

Batch input (CSV, RFC 4180, LF or CRLF line ends) begins with the header
  mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c
and each later row is one calculation on a fresh window: mode SSS, SSA or
SAA, base A, B or C, then the six field texts exactly as typed (an empty
field is an empty edit field; blanks are kept). Empty lines are ignored.
The output has the header
  outcome,message,side_a,side_b,side_c,angle_a,angle_b,angle_c,area,height,base,right_triangle
and one row per input row, in the same order. outcome is one of
  ok      the calculation finished (message is empty)
  focus   it stopped at an empty field; message names its column
  notice  an error notice; message is its text
  error   the error report; message is its text
followed by the eight field texts after the run, the base after the run and
right_triangle 1 or 0. A field is quoted when it holds a comma, a quote, a
line end, or a blank at either end. A row that cannot be read is reported on
standard error with its line number and skipped; the other rows still come
out.

Exit status: 0 success; 1 the calculation did not finish, or a batch row was
skipped, or the input could not be read; 2 a usage error.
)";
}

}  // namespace keskor::solve
