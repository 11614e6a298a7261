/*
 * Solves a triangle from field texts with x87 instructions and writes the results back as text.
 * Calculate clears the notice and picks one of three solving methods; each reads its inputs,
 * rejects impossible ones, writes the missing sides and angles, and ends in Area. Area reads the
 * fields again as text, so rounding done while writing carries into the area and height.
 */
#include "ReferenceSolver.h"

#include <string>
#include <utility>

#include "numeric/NumberText.h"

namespace keskor::solver::reference {
namespace {

using LD = long double;

// Each hexadecimal constant fills the 64-bit significand of the x87 format, so no decimal
// conversion can disturb its last bit.
const LD kToRadians = 0x8EFA351294E9C8AEp-69L;
const LD kToDegrees = 0xE52EE0D31E0FBDC3p-58L;
const LD kPi = 0xC90FDAA22168C235p-62L;

// The fsin instruction takes only operands below 2^63 in magnitude and leaves others unreduced, so
// those give 0 here.
LD Fsin(LD x)
{
    if (x >= 0x1p63L || x <= -0x1p63L)
        return 0;
    asm("fsin" : "+t"(x));
    return x;
}
// Yields the angle of the point (x, y), with the quadrant taken from both signs. The instruction
// pops y off the register stack, which the st(1) clobber tells the compiler.
LD Fpatan(LD y, LD x)
{
    LD r;
    asm("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}
LD Fsqrt(LD x)
{
    asm("fsqrt" : "+t"(x));
    return x;
}
// A negative cosine gives an angle above 90 degrees: -0.5 becomes the point (-0.5, 0.866), which
// is 120 degrees.
LD Acos(LD x)
{
    return Fpatan(Fsqrt(1 - x * x), x);
}
LD Asin(LD x)
{
    return Fpatan(x, Fsqrt(1 - x * x));
}

Outcome Notice(std::string message, Rejection rejection)
{
    return Outcome{Outcome::Kind::Notice, Field::SideA, std::move(message), rejection};
}

// Holds references to the caller's state and format, so it must not outlive the call that made it.
struct Run {
    TriangleState &s;
    const numeric::NumberFormat &f;

    LD Text(Field field) const { return numeric::TextToNumber(s[field], f); }
    double Num(Field field) const { return static_cast<double>(Text(field)); }
    void Put(Field field, double v) { s[field] = numeric::NumberToText(v, f); }

    // Gives the square of the area, before the root. For 3, 4, 5 the half perimeter is 6 and the
    // product 3 * 6 * 2 * 1 = 36.
    static LD Heron(double a, double b, double c)
    {
        const double sp = static_cast<double>(((static_cast<LD>(a) + b) + c) / 2);
        return (((sp - static_cast<LD>(a)) * sp) * (sp - static_cast<LD>(b))) * (sp - static_cast<LD>(c));
    }

    Outcome Area()
    {
        const double a = Num(Field::SideA), b = Num(Field::SideB), c = Num(Field::SideC);
        const double aa = Num(Field::AngleA), ab = Num(Field::AngleB), ac = Num(Field::AngleC);
        const LD p = Heron(a, b, c);
        // Written as a negation so that NaN is rejected as well.
        if (!(p > 0))
            return Notice("That is not a real triangle!", Rejection::ReadBackNotATriangle);
        const double area = static_cast<double>(Fsqrt(p));
        Put(Field::Area, area);
        double h = 0;
        // A right angle overrides the chosen base: one leg becomes the base and the other is the
        // height, with no division. The comparison is exact, on the angle as its text reads.
        if (aa == 90) {
            s.base = Base::C, s.rightTriangle = true, h = b;
        } else if (ab == 90) {
            s.base = Base::A, s.rightTriangle = true, h = c;
        } else if (ac == 90) {
            s.base = Base::B, s.rightTriangle = true, h = a;
        } else if (s.base == Base::A) {
            h = static_cast<double>((2 * static_cast<LD>(area)) / a);
        } else if (s.base == Base::B) {
            h = static_cast<double>((2 * static_cast<LD>(area)) / b);
        } else if (s.base == Base::C) {
            h = static_cast<double>((2 * static_cast<LD>(area)) / c);
        }
        Put(Field::Height, h);
        return Outcome{};
    }

    // Applies the law of cosines to each angle. For 3, 4, 5 the cosine of angle C is (9 + 16 - 25)
    // / 24 = 0, hence 90.
    Outcome Sss()
    {
        const double a = Num(Field::SideA), b = Num(Field::SideB), c = Num(Field::SideC);
        if (!(Heron(a, b, c) > 0))
            return Notice("That is not a real triangle!", Rejection::SidesNotATriangle);
        const LD A = a, B = b, C = c;
        const double angC = static_cast<double>(Acos(((A * A + B * B) - C * C) / ((2 * A) * B)) * kToDegrees);
        const double angB = static_cast<double>(Acos(((A * A + C * C) - B * B) / ((2 * A) * C)) * kToDegrees);
        const double angA = static_cast<double>(Acos(((C * C + B * B) - A * A) / ((2 * C) * B)) * kToDegrees);
        Put(Field::AngleC, angC);
        Put(Field::AngleB, angB);
        Put(Field::AngleA, angA);
        return Area();
    }

    Outcome Ssa()
    {
        const double a = Num(Field::SideA), b = Num(Field::SideB);
        const LD degA = Text(Field::AngleA);
        const double angA = static_cast<double>(degA * kToRadians);
        const double sinB = static_cast<double>((Fsin(angA) * b) / a);
        if (sinB > 1) {
            return Notice("I cannot solve this triangle! --> Sin(b)=" + numeric::NumberToText(sinB, f),
                          Rejection::SineAboveOne);
        }
        if (degA > 90 && a <= b)
            return Notice("That is not a real triangle!", Rejection::ObtuseAngleFacingShorterSide);
        // The arcsine gives the acute angle, so where two triangles fit, this one is chosen: sides
        // 6 and 7 with 25 degrees give about 29.54, not 150.46.
        const double angB = sinB == 1 ? static_cast<double>(90 * kToRadians) : static_cast<double>(Asin(sinB));
        const double angC = static_cast<double>(kPi - (static_cast<LD>(angA) + angB));
        const double c = static_cast<double>((Fsin(angC) * a) / Fsin(angA));
        Put(Field::SideC, c);
        Put(Field::AngleB, static_cast<double>(angB * kToDegrees));
        Put(Field::AngleC, static_cast<double>(angC * kToDegrees));
        return Area();
    }

    Outcome Aas()
    {
        const double a = Num(Field::SideA);
        const double angA = static_cast<double>(Text(Field::AngleA) * kToRadians);
        const double angB = static_cast<double>(Text(Field::AngleB) * kToRadians);
        // Compared in degrees, as entered, so that 100 and 80 reach exactly 180 without rounding
        // from the conversion to radians.
        if (Text(Field::AngleA) + Text(Field::AngleB) >= 180) {
            return Notice("Those angles are too big!", Rejection::AnglesTooBig);
        }
        const double b = static_cast<double>((Fsin(angB) * a) / Fsin(angA));
        const double angC = static_cast<double>(kPi - (static_cast<LD>(angA) + angB));
        const double c = static_cast<double>((Fsin(angC) * a) / Fsin(angA));
        Put(Field::SideB, b);
        Put(Field::SideC, c);
        Put(Field::AngleC, static_cast<double>(angC * kToDegrees));
        return Area();
    }
};

}  // namespace

Outcome Calculate(Mode mode, TriangleState &state, const numeric::NumberFormat &format)
{
    state.rightTriangle = false;
    Run run{state, format};
    switch (mode) {
    case Mode::SSS:
        return run.Sss();
    case Mode::SSA:
        return run.Ssa();
    case Mode::SAA:
        return run.Aas();
    default:
        return Outcome{};
    }
}

}  // namespace keskor::solver::reference
