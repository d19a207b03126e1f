// Constants of the mathematics the program uses.
#pragma once

constexpr double kPi = 3.141592653589793;
