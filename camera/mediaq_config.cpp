#include "camera/mediaq_config.h"

namespace camera {
namespace {

constexpr uint16_t kWrite = kEntryInUse;

}  // namespace

const MediaqConfig kMediaqConfigs[2] = {
    {"MQDrvCfg", 320, 240, 16, 320, 240, 0, 0, 0, 3,
     {{0x8000, 0x8, 0, 0, kWrite}, {0x8008, 0x0900123F, 0, 0, kWrite}, {0x800C, 0x9, 0, 10, kWrite}},
     2, 0x8A30, 0x8A34, {}, 0, {}, 0, {}},
    {"MQDrvCfg", 240, 320, 8, 240, 320, 0, 10, 2, 19,
     {{0x8000, 0x00000008, 0, 0, kWrite},  {0x8004, 0x00000000, 0, 0, kWrite},  {0x8008, 0x0900123F, 0, 0, kWrite},
      {0x800C, 0x00000009, 0, 10, kWrite}, {0x8010, 0x00000001, 0, 0, kWrite},  {0x8014, 0x00002000, 0, 0, kWrite},
      {0x8018, 0x00000000, 0, 0, kWrite},  {0x801C, 0x00000000, 0, 0, kWrite},  {0x8020, 0x00000080, 0, 0, kWrite},
      {0x8024, 0x00000000, 0, 0, kWrite},  {0x8028, 0x00000000, 0, 0, kWrite},  {0x802C, 0x00000000, 0, 0, kWrite},
      {0x8030, 0x00000000, 0, 0, kWrite},  {0x8034, 0x00000000, 0, 0, kWrite},  {0x8100, 0x00000000, 0, 0, kWrite},
      {0x8104, 0x00000000, 0, 0, kWrite},  {0x8108, 0x00000000, 0, 0, kWrite},  {0x810C, 0xAA432793, 0, 0, kWrite},
      {0x847C, 0x00000001, 0, 0, kWrite}},
     6, 0x8A30, 0x8A34,
     {{0x8A0C, 0x00FA000A, 0, 0, kWrite},
      {0x8A10, 0x01410002, 0, 0, kWrite},
      {0x8A14, 0x000400FC, 0, 0, kWrite},
      {0x8A18, 0x00020146, 0, 0, kWrite}},
     2,
     {{0x8A00, 0x00000003, 0xFFFFFFFC, 40, kWrite}, {0x8B4C, 0x00000800, 0xFFFFFFFF, 40, kWrite}},
     2,
     {{0x8B4C, 0x00000000, 0xFFFFF7FF, 40, kWrite}, {0x8A00, 0x00000000, 0xFFFFFFFC, 40, kWrite}}},
};

}  // namespace camera
