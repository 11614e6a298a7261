/*
 * Supplies the two texts the command-line tool prints about itself, as views that the caller need
 * not free or copy. The short reminder is put together once, at run time, because its list of
 * modes comes from ModeAlternatives; the long explanation is one fixed literal. The two functions
 * share no state and can be called in either order. The long text spells out modes, options,
 * headers, limits and exit statuses by hand, so a change to one of those elsewhere in the tool has
 * to be repeated here, while the mode list of the short text follows its source.
 */
#include "tools/solve/Usage.h"

#include <string>

#include "tools/solve/ModeBaseParsing.h"

namespace keskor::solve_cli {

// The view points into a string that is built on the first call and kept until the program's
// static objects are destroyed. Each later call returns the same characters without building them
// again. A static object constructed before that first call is destroyed after the string, so its
// destructor must not use a view it kept. The text ends with a line end, so a caller that prints
// it needs to add none.
std::string_view UsageText()
{
    // Initialised once even when several threads make the first call together, as the language
    // guarantees for a local static; if building it throws, the next call tries again. The
    // neighbouring literals after ModeAlternatives() are joined into one before any + is applied,
    // so they need no + between them, but each needs its own \n. The --batch form leaves out
    // --base because every input row carries a base column of its own. Options missing from both
    // forms are left to --help, which the last line names.
    static const std::string text = "Usage: keskor-solve [--base A|B|C] [--decimal-separator CHAR] " +
                                    ModeAlternatives() +
                                    " VALUE VALUE VALUE\n"
                                    "   or: keskor-solve [--decimal-separator CHAR] --batch [FILE]\n"
                                    "Try 'keskor-solve --help' for more information.\n";
    // The conversion to a view copies nothing. It is valid after the return only because `text` is
    // static: with an ordinary local, the characters would be gone before the caller could read
    // them.
    return text;
}

// Several figures in this text depend on each other or on code elsewhere. The output bound is the
// larger of 16 MiB and 3N x 64 KiB: 85 jobs give 16320 KiB, still under 16384 KiB, and 86 give
// 16512 KiB, hence "from 86 jobs on". Changing either size moves that number. The batch input
// header has to match kBatchInputHeader to the letter, because RunBatch turns away a first line
// that differs, and a user who copies it from here would get exit status 1.
std::string_view HelpText()
{
    return R"(Usage: keskor-solve [OPTIONS] MODE VALUE VALUE VALUE
   or: keskor-solve [OPTIONS] --batch [FILE]

Solves a triangle with the same rules and the same digits as the Keskor
window: the values are read as the window's fields read them, and every
result is the text the window would show.

Modes (the values in this order):
  sss  A B C           three sides
  ssa  A B ANGLE_A     two sides and the angle opposite the first
  saa  A ANGLE_A ANGLE_B
                       one side, the angle opposite it and a second angle
  sas  A B ANGLE_C     two sides and the angle between them
  asa  ANGLE_A C ANGLE_B
                       two angles and the side between them
Angles are in degrees. The first three modes are the window's; sas and asa
are this tool's own and follow the same number rules (below).

Options:
  --base A|B|C              the side the height is measured to (default A);
                            a right angle chooses the base itself
  --decimal-separator CHAR  the decimal separator for reading and writing
                            numbers (default: the locale's, as the window;
                            one that this option would refuse gives "."
                            and a warning)
  --batch [FILE]            solve every row of a CSV file (standard input
                            when FILE is absent or "-")
  --jobs N                  with --batch: solve N rows at a time (default:
                            one per core this process may use); the output
                            is the same for every N, and the rows in flight
                            hold at most 3N x 64 KiB of input and 16 MiB of
                            output (3N x 64 KiB from 86 jobs on), plus the
                            rows being solved
  --all-solutions           ssa: when two triangles fit, give both (below)
  --more                    also give the perimeter, the inradius, the
                            circumradius, the three medians and the heights
                            to all three sides
  --json                    write each triangle as one JSON object on one
                            line (a batch writes JSON Lines)
  --svg FILE                one triangle: when it is solved, also draw it
                            (the first one) as SVG into FILE
  -h, --help                show this text
  --                        end of options (for a value that begins "--")

One triangle: prints the eight fields with the window's captions, the base
used, and "This is a right triangle." when the window shows that notice.
An error notice or error report is written to standard error with the
window's text, and the exit status is 1.

Number rules. Every value the solver keeps is rounded to a double when it
is stored; everything between two stores is worked in the 80-bit extended
format (64-bit significand, rounding to nearest), so the digits do not
depend on the machine's compiler settings. Results are shown with 15
significant digits, as the window shows them, and the area and height are
found again from those texts. sas and asa work in this order (each "store"
is one rounding to a double; pi is the extended constant):
  sas: side A, side B stored; angle c in radians (degrees times pi/180)
       stored. Angle c of 180 or more: "Those angles are too big!". A side
       or angle c not above 0: "That is not a real triangle!". Side C =
       square root of ((A*A + B*B) - ((2*A)*B) * cos(angle c)), stored. The
       three sides then face the three-sides test (Heron's product above 0)
       and angles a and b come from the law of cosines exactly as in sss,
       each stored in degrees. Side C, angle a, angle b are written, then
       the area and height.
  asa: side C stored; angles a and b in radians stored. The angle sum is
       tested on the degrees as typed: 180 or more gives "Those angles are
       too big!"; side C or an angle not above 0 gives "That is not a real
       triangle!". Angle c = pi - (angle a + angle b), stored, with the
       sum (s) kept in extended. Side A = (sin(angle a) * C) / sin(s) and
       side B = (sin(angle b) * C) / sin(s), each product kept in extended
       until its division and the quotient stored (sin(s) is the sine of
       angle c, without the digits a small s would lose next to pi); angle
       c in degrees stored. Side A, side B, angle c are written, then the
       area and height.
  --all-solutions (ssa): the principal triangle comes first, as without the
       option. A second one fits when angle a is below 90, side A is
       shorter than side B and sin(b) is below 1: its angle b = pi - the
       principal angle b (stored), angle c = pi - (angle a + angle b)
       (stored, and it must be above 0), side C by the law of sines as in
       ssa; it is printed after an empty line (JSON, batch: a further
       object or row, with solution 2) when its area can be found.
  --more: sides A, B, C are read back from their texts and the area found
       from them as the window does (Heron), then each value is one extended
       expression, stored: perimeter (A + B) + C; inradius (2 * area) /
       perimeter; circumradius ((A * B) * C) / (4 * area); median to A
       sqrt((2*B*B + 2*C*C) - A*A) / 2, and likewise to B and C; height to
       a side (2 * area) / side. Only a finished triangle has them.

JSON: each object holds outcome, message, the eight field texts (side_a ...
height), base, right_triangle (true or false), with --more the further
results (perimeter ... height_c) and with --all-solutions solution (1 or 2).
Texts are exactly as printed; a byte that is not UTF-8 becomes U+FFFD. One
triangle with --json writes its object whatever the outcome, and reports a
notice or error on standard error as well.

The drawing (--svg) shows the triangle to scale with the base after the
run (a right angle chooses it) at the bottom and marked, the height to it
dashed, side and angle labels with the display texts, and a square on a
right angle. A triangle whose height is under an eighth of its width (or
the other way round) is stretched to stay readable and says so. Where no
drawing can be made of the sides, the file is not written, standard error
says so and the exit status is 1.

Batch input (CSV, RFC 4180, LF or CRLF line ends; a UTF-8 byte order mark
at the start is skipped) begins with the header
  mode,base,side_a,side_b,side_c,angle_a,angle_b,angle_c
and each later row is one calculation on a fresh window: mode SSS, SSA,
SAA, SAS or ASA, base A, B or C, then the six field texts exactly as typed
(an empty field is an empty edit field; blanks are kept; each mode reads
the columns of its three values and leaves the others as they are). Empty
lines are ignored.
The output has the header
  outcome,message,side_a,side_b,side_c,angle_a,angle_b,angle_c,area,height,base,right_triangle
and one row per input row, in the same order. outcome is one of
  ok      the calculation finished (message is empty)
  focus   it stopped at an empty field; message names its column
  notice  an error notice; message is its text
  error   the error report; message is its text
followed by the eight field texts after the run, the base after the run and
right_triangle 1 or 0; --more adds the columns
  perimeter,inradius,circumradius,median_a,median_b,median_c,height_a,height_b,height_c
(empty unless the row finished) and --all-solutions a last column solution,
1, or 2 for the second triangle of an ssa row, which follows its first.
With --json there is no header and each result is one JSON object a line.
A field is quoted when it holds a comma, a quote, a
line end, or a blank at either end. A row that cannot be read is reported on
standard error with its line number and skipped; the other rows still come
out. As a field of the window holds one line, so does a field of the batch:
a quoted field that spans lines is read to its closing quote, and that row is
reported with its range of lines and skipped; a quote that never closes is
reported with the line it opened on and the lines it took. A row is at most
64 KiB; a longer first line ends the batch (the input is no batch). The first
failed write ends the batch.

Terminals: the fields are echoed in the output and in messages. Where
standard output or standard error is a terminal, what is written there has
its control characters other than line ends and tabs, its bytes that are not
UTF-8 and the characters that reorder or break a line (bidirectional marks,
embeddings, overrides and isolates, U+2028, U+2029) escaped as \r, \xNN or
\uNNNN, so a field cannot send the terminal a command or turn the line
around. A file or a pipe gets every byte as it was read.

Exit status: 0 success; 1 the calculation did not finish, or a batch row was
skipped, or the input could not be read, or the output could not be written;
2 a usage error.
)";
}

}  // namespace keskor::solve_cli
