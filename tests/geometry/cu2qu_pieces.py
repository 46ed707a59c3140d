#!/usr/bin/python3
"""Quadratic splines from the standard converter, for the comparison test.

stdin: one line of tolerances, then one cubic per line (x0 y0 x1 y1 x2 y2 x3 y3).
stdout: for each tolerance, for each cubic, the spline's points on one line (start, the
off-curve points, end; consecutive off-curve points imply an on-curve point midway).
"""
import sys

from fontTools.cu2qu import curve_to_quadratic


def main():
    lines = sys.stdin.read().split("\n")
    tolerances = [float(t) for t in lines[0].split()]
    curves = []
    for line in lines[1:]:
        v = [float(t) for t in line.split()]
        if len(v) == 8:
            curves.append([(v[0], v[1]), (v[2], v[3]), (v[4], v[5]), (v[6], v[7])])
    out = []
    for tol in tolerances:
        for curve in curves:
            spline = curve_to_quadratic(curve, tol)
            out.append(" ".join("%r %r" % (float(x), float(y)) for x, y in spline))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
