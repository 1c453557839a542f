#include "bezier_nearest.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host::detail {

using hostapi::Point;

namespace {

// Deep enough for pieces far below double precision of any drawing's coordinates.
constexpr int maxDepth = 48;
constexpr int newtonSteps = 8;

Point lerp(Point a, Point b, double u) {
    return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
}
double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Piece {
    Bezier p;
    double t0;
    double t1;
};

std::pair<Piece, Piece> split(const Piece& piece) {
    const Bezier& p = piece.p;
    const Point a = lerp(p[0], p[1], 0.5), b = lerp(p[1], p[2], 0.5), c = lerp(p[2], p[3], 0.5);
    const Point ab = lerp(a, b, 0.5), bc = lerp(b, c, 0.5);
    const Point mid = lerp(ab, bc, 0.5);
    const double tm = 0.5 * (piece.t0 + piece.t1);
    return {Piece{{p[0], a, ab, mid}, piece.t0, tm}, Piece{{mid, bc, c, p[3]}, tm, piece.t1}};
}

// A lower bound of the distance from location to the piece: the distance to its control box.
double boxDistance(const Bezier& p, Point location) {
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    const double dx = std::max({minX - location.x, 0.0, location.x - maxX});
    const double dy = std::max({minY - location.y, 0.0, location.y - maxY});
    return std::hypot(dx, dy);
}

// Straight and evenly paced: the control points lie within eps of the thirds of the chord, so
// the piece at u is within eps of the chord's point at u and a point found on the chord maps
// straight back to a parameter. (Flatness alone would not do: with a retracted handle the curve
// runs along its chord at a very uneven pace.)
bool isLinear(const Bezier& p, double eps) {
    return distance(p[1], lerp(p[0], p[3], 1.0 / 3)) <= eps &&
           distance(p[2], lerp(p[0], p[3], 2.0 / 3)) <= eps;
}

struct Search {
    const Bezier& curve;
    Point location;
    double eps;
    std::optional<NearestPoint> best;
    double bound;  // the limit until something is found, then the best distance

    void consider(double t) {
        const Point at = pointAt(curve, t);
        const double d = distance(at, location);
        if (best ? d < best->distance : d <= bound) {
            best = NearestPoint{t, at, d};
            bound = d;
        }
    }

    void visit(const Piece& piece, int depth) {
        if (depth >= maxDepth || isLinear(piece.p, eps)) {
            const Point a = piece.p[0], b = piece.p[3];
            const double dx = b.x - a.x, dy = b.y - a.y, lengthSquared = dx * dx + dy * dy;
            double u = 0;
            if (lengthSquared > 0) {
                u = std::clamp(((location.x - a.x) * dx + (location.y - a.y) * dy) / lengthSquared,
                               0.0, 1.0);
            }
            consider(piece.t0 + u * (piece.t1 - piece.t0));
            return;
        }
        auto [left, right] = split(piece);
        double leftBound = boxDistance(left.p, location),
               rightBound = boxDistance(right.p, location);
        if (rightBound < leftBound) {
            std::swap(left, right);
            std::swap(leftBound, rightBound);
        }
        if (leftBound <= bound) visit(left, depth + 1);
        if (rightBound <= bound) visit(right, depth + 1);
    }

    // Newton steps on the squared distance; kept only while they bring the point nearer.
    void polish() {
        const Bezier& p = curve;
        for (int i = 0; i < newtonSteps && best; ++i) {
            const double t = best->t, s = 1 - t;
            const Point d1{3 * (s * s * (p[1].x - p[0].x) + 2 * s * t * (p[2].x - p[1].x) +
                                t * t * (p[3].x - p[2].x)),
                           3 * (s * s * (p[1].y - p[0].y) + 2 * s * t * (p[2].y - p[1].y) +
                                t * t * (p[3].y - p[2].y))};
            const Point d2{
                6 * (s * (p[2].x - 2 * p[1].x + p[0].x) + t * (p[3].x - 2 * p[2].x + p[1].x)),
                6 * (s * (p[2].y - 2 * p[1].y + p[0].y) + t * (p[3].y - 2 * p[2].y + p[1].y))};
            const double rx = best->point.x - location.x, ry = best->point.y - location.y;
            const double f = rx * d1.x + ry * d1.y;
            const double df = d1.x * d1.x + d1.y * d1.y + rx * d2.x + ry * d2.y;
            if (df <= 0 || f == 0) return;
            const double next = std::clamp(t - f / df, 0.0, 1.0);
            if (next == t) return;
            const double before = best->distance;
            consider(next);
            if (!(best->distance < before)) return;
        }
    }
};

}  // namespace

Point pointAt(const Bezier& p, double t) {
    const double s = 1 - t;
    const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
            a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

std::optional<NearestPoint> nearestOnBezier(const Bezier& bezier, Point location, double limit) {
    double extent = 0;
    for (const Point& q : bezier) extent = std::max({extent, std::abs(q.x), std::abs(q.y)});
    Search search{bezier, location, 1e-12 * (1 + extent), std::nullopt, limit};
    search.visit(Piece{bezier, 0, 1}, 0);
    search.polish();
    return search.best;
}

}  // namespace host::detail
