#pragma once

// Mathematical functions that give the same bits on every platform. The C libraries of the desktop and of the
// browser round sines, tangents and powers differently in the last place now and then, and the rules that use
// them decide what is saved, so those rules call these instead. They are nearly always correctly rounded.

namespace engine::portable {

float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Atan2(float y, float x);

// Whole exponents are exact to the last place; any other exponent is left to the C library.
double Pow(double base, double exponent);

}  // namespace engine::portable
