#pragma once

/// How a figure walks about: it waits, then hops along a straight run. Lengths in points, times in seconds.
struct HopperConfig {
    float baseSpeed = 15;
    float jumpHeight = 2;
    float jumpDistance = 3;
    float waitMinTime = 0.1f;
    float waitMaxTime = 9;
    float distMin = 10;
    float distMax = 30;
};
