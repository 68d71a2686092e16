// The number of the lunation a principal phase belongs to.
#pragma once

namespace korvel::astro {

// Brown's lunation number: lunations (new moon to the next new moon)
// counted with the one that begins at the new moon of 1923-01-17 as
// lunation 1. `jdTT` is the Julian day (dynamical time) of a principal
// phase and `quarter` its kind: 0 new moon, 1 first quarter, 2 full moon,
// 3 last quarter. The number is that of the nearest mean phase of the kind,
// which depends only on the phase's dynamical time, not on Delta-T.
long long brownLunationNumber(double jdTT, int quarter);

}  // namespace korvel::astro
