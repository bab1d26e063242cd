#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Quillaro {

/// Where things stand and how the camera frames them. Positions are world units; sizes are camera half-heights.
struct IDataConfig {
    bool IsLandscape = false;
    /// Where the copy of a diary page sits while it turns.
    Vector3 DiaryPageClonePosition{};
    /// Where the hand is, from what it holds.
    Vector3 AddVectorLipstick{};
    Vector3 AddVectorBrush{};
    Vector3 AddVectorMapSaved{};
    /// Where the level is parked while the boy is dressed, and where it and the camera return.
    Vector3 LevelObjDressUpBoy{};
    Vector3 LevelReturnPosDressUpBoy{};
    Vector3 CameraPosDressUpBoy{};
    Vector3 CameraPosEndGame{};
    Vector3 MapDataSavedPosEndGame{};
    Vector3 LevelSpawnPosPlayState{};
    Vector3 CameraTargetMovePlayState{};
    float CameraSizeDressUpState = 0;
    float CameraSizeGamePlayState = 0;
    float CameraSizeMakeUpState = 0;
    /// The sizes from which the zooms into dress-up and into the chat before it start.
    float CameraSizeCurrentDressUpState = 0;
    float CameraSizeCurrentPreDressUpState = 0;
    float CameraMoveDressUpStateY = 0;
    float CameraSizeHomeState = 0;
    float CameraSizeCutDollState = 0;
};

/// The game's own, portrait layout.
struct DataConfig final : IDataConfig {
    DataConfig()
        : IDataConfig{
              .IsLandscape = false,
              .DiaryPageClonePosition = {-4.15f, 0, 0},
              .AddVectorLipstick = {0, -0.6f, 0},
              .AddVectorBrush = {0.15f, -0.5f, 0},
              .AddVectorMapSaved = {-4.5f, 0, 0},
              .LevelObjDressUpBoy = {0, 100, 0},
              .LevelReturnPosDressUpBoy = {15, -8, 0},
              .CameraPosDressUpBoy = {15, -10, 0},
              .CameraPosEndGame = {-25, 10, -40},
              .MapDataSavedPosEndGame = {-25, 12, 0},
              .LevelSpawnPosPlayState = {15, -8, 0},
              .CameraTargetMovePlayState = {15, -10, -40},
              .CameraSizeDressUpState = 11.5f,
              .CameraSizeGamePlayState = 11.5f,
              .CameraSizeMakeUpState = 5,
              .CameraSizeCurrentDressUpState = 7,
              .CameraSizeCurrentPreDressUpState = 9,
              .CameraMoveDressUpStateY = -5,
              .CameraSizeHomeState = 11,
              .CameraSizeCutDollState = 9,
          } {}

    DESCRIBE(DataConfig, (IDataConfig))
};

} // namespace Quillaro
