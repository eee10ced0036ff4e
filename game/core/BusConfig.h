#pragma once

/// The numbers of the road game. Speeds are points a step, and a step is a sixtieth of a second.
namespace BusConfig {

inline constexpr int TAPS_TO_ACTIVATE = 3;
inline constexpr float MAX_TIME_BETWEEN_TAPS = 4;

inline constexpr int NUM_LANES = 10;
inline constexpr float LANE_HEIGHT = 12;
/// The lanes, and half a lane of shoulder on either side.
inline constexpr float LIVE_ROAD_HEIGHT = (NUM_LANES + 1) * LANE_HEIGHT;
inline constexpr float MEDIAN_HEIGHT = 11;
inline constexpr float SPEED = 2.2f;

inline constexpr float BUS_OFFSET_X = 120;
inline constexpr float BUS_TAP_SPEED_Y = 1.7f;
inline constexpr float BUS_GRAVITY_Y = -0.1f;
inline constexpr float BUS_HIT_WIDTH = 30;
inline constexpr float BUS_HIT_HEIGHT = 6;

// Only `Setup` writes these.
inline float WIDTH, HEIGHT;
/// Where the bus drives, from the left edge.
inline float BUS_LEFT_X;
inline float TOP_HEIGHT, BOTTOM_HEIGHT;
inline int NUM_WRONG_LANES;

inline void Setup(float width, float height) {
    WIDTH = width;
    HEIGHT = height;
    BUS_LEFT_X = WIDTH - BUS_OFFSET_X;
    TOP_HEIGHT = BOTTOM_HEIGHT = (HEIGHT - LIVE_ROAD_HEIGHT) / 2;
    NUM_WRONG_LANES = static_cast<int>(TOP_HEIGHT / LANE_HEIGHT + 2);
}

/// The middle of a lane, from the middle of the live road.
constexpr float LiveLaneY(int index) {
    return static_cast<float>(index + 1) * LANE_HEIGHT - LIVE_ROAD_HEIGHT / 2;
}

constexpr float WrongLaneY(int index) {
    return static_cast<float>(index + 1) * LANE_HEIGHT + LIVE_ROAD_HEIGHT / 2 + MEDIAN_HEIGHT;
}

} // namespace BusConfig
