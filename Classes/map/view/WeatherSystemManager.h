#pragma once

/// One of the six parts of a day, 1 to 6; the last two are night.
using WEATHER_SYSTEM_STAGE = int;

inline constexpr char kWeatherChangeEvent[] = "WEATHER_CHANGE";

/// The world's day clock. It runs in the town and in the dungeon alike.
class WeatherSystemManager {
public:
    static WeatherSystemManager* getInstance();

    void initData();
    void updateTime(float seconds);
    void setWeatherStage(WEATHER_SYSTEM_STAGE stage);
    bool isNight() const;
    void saveWeatherTime();

    WEATHER_SYSTEM_STAGE weatherStage = 1;

private:
    WeatherSystemManager() { initData(); }

    void enterStage(WEATHER_SYSTEM_STAGE stage);

    float sinceTransformCheck_ = 0;
    float sinceSave_ = 0;
    float clock_ = 0;  ///< seconds into the day
};
