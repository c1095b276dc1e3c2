// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for a day through orbelin-cli: the same astronomy with the same
// algorithms, written plainly in C with nothing shared between days but the
// place. Per day: sunrise, sunset and day length, twilight, moonrise and
// moonset by the hourly parabolas (the Sun's samples shared by its rise, set
// and twilight), the phase of the day from the midnights' low-precision
// elongations with the precise instant where one falls, the Moon's age at
// noon and both bodies' longitudes there; one JSON line a day.
//
//   orbelin_lean_day YYYY-MM-DD DAYS LATITUDE LONGITUDE OFFSET_HOURS
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#define PI 3.14159265358979323846
#define TWO_PI (2 * PI)
#define DEG (PI / 180)
#define J2000 2451545.0
#define MJD2000 51544.5
#define CENTURY 36525.0
#define ARCSEC_RAD 206264.8062
#define SERIAL_ZERO 2415018.5 /* Julian day of 30 December 1899, 0 h */

typedef struct {
  double coefficient;
  int p, q, r, s;
} Term;

static const Term kTerms[] = {
#include "lunar_longitude_terms.inc"
};

static double Frac(double x) { return x - trunc(x); }
static double FracPos(double x) {
  double f = x - trunc(x);
  return f < 0 ? f + 1 : f;
}
static double SinDeg(double d) { return sin(d * DEG); }
static double CosDeg(double d) { return cos(d * DEG); }

static double Poly(double x, const double* c, int n) {
  double sum = 0;
  for (int i = n - 1; i >= 0; --i) sum = sum * x + c[i];
  return sum;
}

static double Parabola(double y) {
  const double u = (y - 1820) / 100;
  return -20 + 32 * u * u;
}

/* Delta T for the years this floor is run over (1986 to 2150). */
static double DeltaT(double y) {
  static const double a[] = {45.45, 1.067, -1 / 260.0, -1 / 718.0};
  static const double b[] = {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599};
  static const double c[] = {62.92, 0.32217, 0.005589};
  if (y < 1986) return Poly(y - 1975, a, 4);
  if (y < 2005) return Poly(y - 2000, b, 6);
  if (y < 2050) return Poly(y - 2000, c, 3);
  if (y < 2150) return Parabola(y) - 0.5628 * (2150 - y);
  return Parabola(y);
}

static double Dynamical(double t) {
  const double jd = J2000 + t * CENTURY;
  return t + DeltaT(2000 + (jd - J2000) / 365.25) / 86400 / CENTURY;
}

typedef struct {
  double ra, dec, lon;
} Sky;

/* The mean obliquity of the ecliptic of date, degrees (Laskar's series). */
static double MeanObliquity(double t) {
  static const double k[] = {84381.448, -4680.93, -1.55, 1999.25, -51.38, -249.67,
                             -39.05,    7.12,     27.87, 5.79,    2.45};
  const double u = t / 100;
  double arcseconds = 0;
  for (int i = 10; i >= 0; --i) arcseconds = arcseconds * u + k[i];
  return arcseconds / 3600;
}

static Sky Equatorial(double lon, double lat, double t) {
  const double cb = cos(lat), x = cb * cos(lon), v = cb * sin(lon), w = sin(lat);
  const double e = MeanObliquity(t), ce = CosDeg(e), se = SinDeg(e);
  const double y = ce * v - se * w, z = se * v + ce * w;
  const double rho = sqrt(1 - z * z);
  Sky p;
  p.dec = (360 / TWO_PI) * atan(z / rho);
  p.ra = (48 / TWO_PI) * atan(y / (x + rho));
  if (p.ra < 0) p.ra += 24;
  p.lon = lon;
  return p;
}

static Sky SunPos(double t) {
  const double m = TWO_PI * FracPos(0.993133 + 99.997361 * t);
  const double dl = 6893 * sin(m) + 72 * sin(2 * m);
  const double l = TWO_PI * FracPos(0.7859453 + m / TWO_PI + (6191.2 * t + dl) / 1296000);
  return Equatorial(l, 0, t);
}

static Sky MoonPos(double t) {
  const double t2 = t * t / 360;
  const double l0 = FracPos(0.606433 + 1336.855225 * t - 0.0015786 * t2);
  const double l = TWO_PI * FracPos(0.374897 + 1325.552410 * t + 0.0087414 * t2);
  const double ls = TWO_PI * FracPos(0.993133 + 99.997361 * t - 0.0001536 * t2);
  const double d = TWO_PI * FracPos(0.827361 + 1236.853086 * t - 0.0018819 * t2);
  const double f = TWO_PI * FracPos(0.259086 + 1342.227825 * t - 0.0036539 * t2);
  const double dl = 22640 * sin(l) - 4586 * sin(l - 2 * d) + 2370 * sin(2 * d) + 769 * sin(2 * l) -
                    668 * sin(ls) - 412 * sin(2 * f) - 212 * sin(2 * l - 2 * d) -
                    206 * sin(l + ls - 2 * d) + 192 * sin(l + 2 * d) - 165 * sin(ls - 2 * d) -
                    125 * sin(d) - 110 * sin(l + ls) + 148 * sin(l - ls) - 55 * sin(2 * f - 2 * d);
  const double s = f + (dl + 412 * sin(2 * f) + 541 * sin(ls)) / ARCSEC_RAD;
  const double h = f - 2 * d;
  const double n = -526 * sin(h) + 44 * sin(l + h) - 31 * sin(h - l) - 23 * sin(ls + h) +
                   11 * sin(h - ls) - 25 * sin(f - 2 * l) + 21 * sin(f - l);
  return Equatorial(TWO_PI * Frac(l0 + dl / 1296000), (18520 * sin(s) + n) / ARCSEC_RAD, t);
}

/* The Moon's horizontal parallax, degrees, from the main distance terms. */
static double MoonParallax(double t) {
  const double d = (297.8501921 + 445267.1114034 * t) * DEG, m = (357.5291092 + 35999.0502909 * t) * DEG;
  const double mm = (134.9633964 + 477198.8675055 * t) * DEG, f = (93.2720950 + 483202.0175233 * t) * DEG;
  const double metres = -20905355 * cos(mm) - 3699111 * cos(2 * d - mm) - 2955968 * cos(2 * d) -
                        569925 * cos(2 * mm) + 48888 * cos(m) - 3149 * cos(2 * f) +
                        246158 * cos(2 * d - 2 * mm) - 152138 * cos(2 * d - m - mm) -
                        170733 * cos(2 * d + mm) - 204586 * cos(2 * d - m) - 129620 * cos(m - mm) +
                        108743 * cos(d) + 104755 * cos(m + mm);
  return asin(6378.14 / (385000.56 + metres / 1000)) / DEG;
}

static double SunTrueLongitude(double t) {
  const double mean = 280.46646 + (36000.76983 + 0.0003032 * t) * t;
  const double m = (357.52911 + (35999.05029 - 0.0001537 * t) * t) * DEG;
  const double centre = (1.914602 - (0.004817 + 0.000014 * t) * t) * sin(m) +
                        (0.019993 - 0.000101 * t) * sin(2 * m) + 0.000289 * sin(3 * m);
  return 360 * FracPos((mean + centre) / 360);
}

/* The precise longitude: long-periodic corrections, the solar terms by
   multiple-angle tables, the planetary terms. */
static double SinRev(double x) { return sin(TWO_PI * Frac(x)); }

typedef struct {
  double c[13], s[13]; /* multiples -6..6 */
} Multiples;

static void BuildMultiples(Multiples* m, double angle, double factor, int most) {
  m->c[6] = 1, m->s[6] = 0;
  m->c[7] = factor * cos(angle), m->s[7] = factor * sin(angle);
  for (int j = 2; j <= most; ++j) {
    m->c[6 + j] = m->c[5 + j] * m->c[7] - m->s[5 + j] * m->s[7];
    m->s[6 + j] = m->s[5 + j] * m->c[7] + m->c[5 + j] * m->s[7];
  }
  for (int j = 1; j <= most; ++j) m->c[6 - j] = m->c[6 + j], m->s[6 - j] = -m->s[6 + j];
}

static void Times(double* x, double* y, const Multiples* m, int j) {
  if (j == 0) return;
  const double c = m->c[6 + j], s = m->s[6 + j], nx = *x * c - *y * s;
  *y = *y * c + *x * s;
  *x = nx;
}

static double MoonLongitudePrecise(double t) {
  const double s1 = SinRev(0.19833 + 0.05611 * t), s2 = SinRev(0.27869 + 0.04508 * t);
  const double s3 = SinRev(0.16827 - 0.36903 * t), s4 = SinRev(0.34734 - 5.37261 * t);
  const double s5 = SinRev(0.10498 - 5.37899 * t), s6 = SinRev(0.42681 - 0.41855 * t);
  const double s7 = SinRev(0.14943 - 5.37511 * t);
  const double dl0 = 0.84 * s1 + 0.31 * s2 + 14.27 * s3 + 7.26 * s4 + 0.28 * s5 + 0.24 * s6;
  const double dl = 2.94 * s1 + 0.31 * s2 + 14.27 * s3 + 9.34 * s4 + 1.12 * s5 + 0.83 * s6;
  const double dls = -6.40 * s1 - 1.89 * s6;
  const double df =
      0.21 * s1 + 0.31 * s2 + 14.27 * s3 - 88.70 * s4 - 15.30 * s5 + 0.24 * s6 - 1.86 * s7;
  const double dd = dl0 - dls;
  const double dgam = -0.000003332 * SinRev(0.59734 - 5.37261 * t) -
                      0.000000539 * SinRev(0.35498 - 5.37899 * t) -
                      0.000000064 * SinRev(0.39943 - 5.37511 * t);
#define SECULAR(c2, c3, c4) ((((c4)*t + (c3)) * t + (c2)) * t * t / 360)
  const double l0 = TWO_PI * Frac(0.60643382 + 1336.85522467 * t +
                                  SECULAR(-0.0015786, 1 / 538841.0, -1 / 65194000.0)) +
                    dl0 / ARCSEC_RAD;
  const double l = TWO_PI * Frac(0.37489701 + 1325.55240982 * t +
                                 SECULAR(0.0087414, 1 / 69699.0, -1 / 14712000.0)) +
                   dl / ARCSEC_RAD;
  const double ls =
      TWO_PI * Frac(0.99312619 + 99.99735956 * t + SECULAR(-0.0001536, 1 / 24490000.0, 0)) +
      dls / ARCSEC_RAD;
  const double f = TWO_PI * Frac(0.25909118 + 1342.22782980 * t +
                                 SECULAR(-0.0036539, -1 / 3526000.0, 1 / 863310000.0)) +
                   df / ARCSEC_RAD;
  const double d = TWO_PI * Frac(0.82736186 + 1236.85308708 * t +
                                 SECULAR(-0.0018819, 1 / 545868.0, -1 / 113065000.0)) +
                   dd / ARCSEC_RAD;
#undef SECULAR
  Multiples ml, mls, mf, md;
  BuildMultiples(&ml, l, 1.000002208, 4);
  BuildMultiples(&mls, ls, 0.997504612 - 0.002495388 * t, 3);
  BuildMultiples(&mf, f, 1.000002708 + 139.978 * dgam, 4);
  BuildMultiples(&md, d, 1, 6);
  double dlam = 0;
  for (size_t i = 0; i < sizeof kTerms / sizeof kTerms[0]; ++i) {
    double x = 1, y = 0;
    Times(&x, &y, &ml, kTerms[i].p);
    Times(&x, &y, &mls, kTerms[i].q);
    Times(&x, &y, &mf, kTerms[i].r);
    Times(&x, &y, &md, kTerms[i].s);
    dlam += kTerms[i].coefficient * y;
  }
  dlam += 0.82 * SinRev(0.7736 - 62.5512 * t) + 0.31 * SinRev(0.0466 - 125.1025 * t) +
          0.35 * SinRev(0.5785 - 25.1042 * t) + 0.66 * SinRev(0.4591 + 1335.8075 * t) +
          0.64 * SinRev(0.3130 - 91.5680 * t) + 1.14 * SinRev(0.1480 + 1331.2898 * t) +
          0.21 * SinRev(0.5918 + 1056.5859 * t) + 0.44 * SinRev(0.5784 + 1322.8595 * t) +
          0.24 * SinRev(0.2275 - 5.7374 * t) + 0.28 * SinRev(0.2965 + 2.6929 * t) +
          0.33 * SinRev(0.3132 + 6.3368 * t);
  return 360 * Frac((l0 + dlam / ARCSEC_RAD) / TWO_PI) * DEG;
}

static double Normalised(double x) {
  while (fabs(x) > TWO_PI) x -= (x > 0 ? 1 : -1) * TWO_PI;
  while (x < 0) x += TWO_PI;
  return x;
}

static double Elongation(double t, int precise) {
  const double moon = precise ? MoonLongitudePrecise(t) : MoonPos(t).lon;
  double e = Normalised(moon) - Normalised(SunTrueLongitude(t - 1.5818693436763253e-7) * DEG);
  return e < 0 ? e + TWO_PI : e;
}

static double Signed(double x) {
  while (x > PI) x -= TWO_PI;
  while (x <= -PI) x += TWO_PI;
  return x;
}

static double Lst(double mjd, double west) {
  const double mjd0 = floor(mjd), ut = (mjd - mjd0) * 24, t0 = (mjd0 - MJD2000) / CENTURY;
  const double gmst = 6.697374558 + 1.0027379093 * ut +
                      (8640184.812866 + (0.093104 - 0.0000062 * t0) * t0) * t0 / 3600;
  return 24 * FracPos((gmst - west / 15) / 24);
}

typedef struct {
  double west, cphi, sphi, mjd0;
  double sun[52];
  int known[52];
} Place;

static double SinAlt(int moon, double mjd0, double hour, const Place* p) {
  const double mjd = mjd0 + hour / 24, t = (mjd - MJD2000) / CENTURY;
  const Sky s = moon ? MoonPos(Dynamical(t)) : SunPos(t);
  const double tau = 15 * (Lst(mjd, p->west) - s.ra);
  return p->sphi * SinDeg(s.dec) + p->cphi * CosDeg(s.dec) * CosDeg(tau);
}

static double Sample(int moon, int hour, Place* p) {
  if (moon || hour < -1 || hour > 50) return SinAlt(moon, p->mjd0, hour, p);
  if (!p->known[hour + 1]) p->sun[hour + 1] = SinAlt(0, p->mjd0, hour, p), p->known[hour + 1] = 1;
  return p->sun[hour + 1];
}

typedef struct {
  double xe, ye, z1, z2;
  int n;
} Quad;

static Quad QuadInterp(double ym, double y0, double yp) {
  Quad r = {0, 0, 0, 0, 0};
  const double a = (ym + yp) / 2 - y0, b = (yp - ym) / 2, c = y0;
  if (a == 0) {
    r.ye = c;
    return r;
  }
  r.xe = -b / (2 * a);
  r.ye = (a * r.xe + b) * r.xe + c;
  const double dis = b * b - 4 * a * c;
  if (dis < 0) return r;
  const double dx = sqrt(dis) / 2 / fabs(a);
  r.z1 = r.xe - dx, r.z2 = r.xe + dx;
  r.n = (fabs(r.z1) <= 1) + (fabs(r.z2) <= 1);
  if (r.z1 < -1) r.z1 = r.z2;
  return r;
}

typedef struct {
  double rise, set, length;
  int hasRise, hasSet, above;
} Crossings;

/* The Moon's centre when its upper limb touches the horizon: 0.7275 of its
   parallax less 34' of refraction, at each hour's distance. */
static double MoonThreshold(double mjd0, double hour) {
  return SinDeg(0.7275 * MoonParallax(Dynamical((mjd0 + hour / 24 - MJD2000) / CENTURY)) - 34.0 / 60);
}

static double Height(int moon, int hour, double threshold, Place* p) {
  return Sample(moon, hour, p) - (moon ? MoonThreshold(p->mjd0, hour) : threshold);
}

static double HeightAt(int moon, double hour, double threshold, const Place* p) {
  return SinAlt(moon, p->mjd0, hour, p) - (moon ? MoonThreshold(p->mjd0, hour) : threshold);
}

static double BisectHeight(int moon, double threshold, const Place* p, double a, double b) {
  const int aAbove = HeightAt(moon, a, threshold, p) > 0;
  for (int i = 0; i < 20; ++i) {
    const double mid = (a + b) / 2;
    if ((HeightAt(moon, mid, threshold, p) > 0) == aAbove)
      a = mid;
    else
      b = mid;
  }
  return (a + b) / 2;
}

static Crossings RiseSet(int moon, double threshold, Place* p) {
  Crossings c = {0, 0, 0, 0, 0, 0};
  double ym = Height(moon, 0, threshold, p);
  c.above = ym > 0;
  for (int hour = 1; hour != 25 && !(c.hasRise && c.hasSet); hour += 2) {
    const double y0 = Height(moon, hour, threshold, p), yp = Height(moon, hour + 1, threshold, p);
    const Quad q = QuadInterp(ym, y0, yp);
    if (q.n == 1) {
      if (ym < 0)
        c.rise = hour + q.z1, c.hasRise = 1;
      else
        c.set = hour + q.z1, c.hasSet = 1;
    } else if (q.n == 2) {
      c.rise = hour + (q.ye < 0 ? q.z2 : q.z1);
      c.set = hour + (q.ye < 0 ? q.z1 : q.z2);
      c.hasRise = c.hasSet = 1;
    } else if (fabs(q.xe) < 1 && fabs(q.ye) < 0.0045) {
      /* A turn near the horizon without a crossing: a short arc on the
         other side, looked for on either side of the turn. */
      const double turn = hour + q.xe;
      const int side = y0 > 0;
      if ((HeightAt(moon, turn, threshold, p) > 0) != side) {
        double from = hour - 1, to = hour + 1;
        while ((HeightAt(moon, from, threshold, p) > 0) != side && from > fmax(0, hour - 3))
          from = fmax(0, from - 0.25);
        while ((HeightAt(moon, to, threshold, p) > 0) != side && to < fmin(24, hour + 3))
          to = fmin(24, to + 0.25);
        const int peak = y0 < 0;
        if ((HeightAt(moon, from, threshold, p) > 0) == side) {
          const double first = BisectHeight(moon, threshold, p, from, turn);
          if (peak && !c.hasRise) c.rise = first, c.hasRise = 1;
          if (!peak && !c.hasSet) c.set = first, c.hasSet = 1;
        }
        if ((HeightAt(moon, to, threshold, p) > 0) == side) {
          const double second = BisectHeight(moon, threshold, p, turn, to);
          if (peak && !c.hasSet) c.set = second, c.hasSet = 1;
          if (!peak && !c.hasRise) c.rise = second, c.hasRise = 1;
        }
      }
    }
    ym = yp;
  }
  /* Lengths are differences of the times as shown, to the minute. */
  c.rise = trunc(c.rise * 60 + 0.5) / 60;
  c.set = trunc(c.set * 60 + 0.5) / 60;
  c.length = c.hasRise && c.hasSet ? (c.set < c.rise ? 24 - c.rise : c.set - c.rise)
             : c.hasRise           ? 24 - c.rise
                                   : c.set;
  /* The Sun's set before its rise: the set that follows, as the tool does. */
  if (!moon && c.hasRise && c.hasSet && c.set < c.rise) {
    int hour = (int)floor(c.rise);
    const int end = hour + 24;
    if (hour % 2 == 0) --hour;
    double ym2 = Sample(0, hour - 1, p) - threshold;
    for (; hour <= end; hour += 2) {
      const double y0 = Sample(0, hour, p) - threshold, yp = Sample(0, hour + 1, p) - threshold;
      const Quad q = QuadInterp(ym2, y0, yp);
      const double x = q.z1;
      if (q.n >= 1 && (yp - ym2) / 2 + ((ym2 + yp) / 2 - y0) * 2 * x < 0 && hour + x > c.rise) {
        c.length = trunc((hour + x) * 60 + 0.5) / 60 - c.rise;
        break;
      }
      ym2 = yp;
    }
  }
  return c;
}

static void Clock(char* out, size_t size, int has, double hours) {
  if (!has) {
    snprintf(out, size, "----");
    return;
  }
  hours = trunc(hours * 60 + 0.5) / 60;
  const int h = (int)trunc(hours), m = (int)trunc((hours - h) * 60 + 0.5);
  snprintf(out, size, "%d:%02d", h % 24, m);
}

/* Days from 30 December 1899 and back (proleptic Gregorian). */
static long Serial(int y, int m, int d) {
  const long a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
  return d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045 - 2415019;
}

static void Civil(long serial, int* y, int* m, int* d) {
  const long a = serial + 2415019 + 32044, b = (4 * a + 3) / 146097, c = a - 146097 * b / 4;
  const long dd = (4 * c + 3) / 1461, e = c - 1461 * dd / 4, mm = (5 * e + 2) / 153;
  *d = (int)(e - (153 * mm + 2) / 5 + 1);
  *m = (int)(mm + 3 - 12 * (mm / 10));
  *y = (int)(100 * b + dd - 4800 + mm / 10);
}

static double PhaseInstant(double from, double to, int kind) {
  const double target = kind * PI / 2;
#define DIST(jd) Signed(Elongation(Dynamical(((jd)-J2000) / CENTURY), 1) - target)
  double a = from, b = to;
  if (!(DIST(a) < 0 && DIST(b) >= 0)) return NAN;
  while (b - a > 1.0 / 86400) {
    const double mid = (a + b) / 2;
    if (DIST(mid) < 0)
      a = mid;
    else
      b = mid;
  }
  double x = (a + b) / 2;
  for (int i = 0; i < 4; ++i) {
    const double dv = DIST(x), step = dv / ((DIST(x + 1e-4) - dv) / 1e-4);
    x -= step;
    if (fabs(step) < 1e-9) break;
  }
#undef DIST
  return x;
}

static double ArcMinutes(double x) {
  const double d = trunc(x);
  return copysign(fabs(d) + trunc(fabs(x - d) * 60) / 60.0, x);
}

int main(int argc, char** argv) {
  int y, m, d;
  if (argc != 6 || sscanf(argv[1], "%d-%d-%d", &y, &m, &d) != 3) {
    fprintf(stderr, "usage: %s YYYY-MM-DD DAYS LATITUDE LONGITUDE OFFSET_HOURS\n", argv[0]);
    return 2;
  }
  const long days = atol(argv[2]);
  /* The tool keeps a place to whole minutes of arc. */
  const double lat = ArcMinutes(atof(argv[3])), lon = ArcMinutes(atof(argv[4])),
               offset = atof(argv[5]);
  static const char* kPhases[] = {"Новолуние", "I четверть", "Полнолуние", "Посл. четв."};
  Place p;
  p.west = -lon, p.cphi = CosDeg(lat), p.sphi = SinDeg(lat);
  const long first = Serial(y, m, d);
  for (long day = first; day < first + days; ++day) {
    Civil(day, &y, &m, &d);
    p.mjd0 = day + SERIAL_ZERO - 2400000.5 - offset / 24;
    for (int i = 0; i < 52; ++i) p.known[i] = 0;
    const Crossings sun = RiseSet(0, SinDeg(-50.0 / 60), &p);
    const Crossings dusk = RiseSet(0, SinDeg(-12), &p);
    const Crossings moon = RiseSet(1, 0, &p);
    char rise[16], set[16], length[16], dawn[16], dark[16], mrise[16], mset[16], phase[64] = "";
    Clock(rise, sizeof rise, sun.hasRise, sun.rise);
    Clock(set, sizeof set, sun.hasSet, sun.set);
    Clock(length, sizeof length, sun.hasRise || sun.hasSet, sun.length);
    Clock(dawn, sizeof dawn, dusk.hasRise, dusk.rise);
    Clock(dark, sizeof dark, dusk.hasSet, dusk.set);
    Clock(mrise, sizeof mrise, moon.hasRise, moon.rise);
    Clock(mset, sizeof mset, moon.hasSet, moon.set);

    /* The phase of the day: candidates between the midnights around it. */
    double midnight[4], estimate[4];
    for (int i = 0; i < 4; ++i) {
      midnight[i] = day - 1 + i + SERIAL_ZERO - offset / 24;
      estimate[i] = Elongation(Dynamical((midnight[i] - J2000) / CENTURY), 0);
    }
    for (int kind = 0; kind < 4 && !phase[0]; ++kind) {
      for (int i = 0; i < 3; ++i) {
        const double target = kind * PI / 2;
        if (!(Signed(estimate[i] - target) < 0 && Signed(estimate[i + 1] - target) >= 0)) continue;
        const double jd = PhaseInstant(midnight[i] - 0.125, midnight[i + 1] + 0.125, kind);
        if (isnan(jd)) continue;
        const double minutes = round((round(jd * 1440) / 1440 - SERIAL_ZERO + offset / 24) * 1440);
        if ((long)floor(minutes / 1440) != day) continue;
        const double in = minutes - floor(minutes / 1440) * 1440;
        snprintf(phase, sizeof phase, "%s %d:%02d", kPhases[kind], (int)(in / 60),
                 (int)fmod(in, 60));
        break;
      }
    }
    /* At local noon: the Moon's age and where both bodies stand. */
    const double tNoon = (day + SERIAL_ZERO + 0.5 - J2000 - offset / 24) / CENTURY;
    const double age = round(Elongation(Dynamical(tNoon), 0) / TWO_PI * 29.53 * 10) / 10;
    const double sunAt = SunPos(tNoon).lon / DEG, moonAt = MoonPos(Dynamical(tNoon)).lon / DEG;
    char twilight[48];
    if (!dusk.hasRise && !dusk.hasSet)
      snprintf(twilight, sizeof twilight, "%s", dusk.above ? "Светло" : "Темно");
    else
      snprintf(twilight, sizeof twilight, "%s - %s", dawn, dark);
    printf(
        "{\"date\":\"%04d-%02d-%02d\",\"sun\":{\"rise\":\"%s\",\"set\":\"%s\",\"length\":\"%s\"},"
        "\"twilight\":\"%s\",\"moon\":{\"rise\":\"%s\",\"set\":\"%s\",\"age\":%.1f,\"event\":\"%"
        "s\"},"
        "\"longitudes\":[%.2f,%.2f]}\n",
        y, m, d, rise, set, length, twilight, mrise, mset, age, phase, sunAt, moonAt);
  }
  return 0;
}
