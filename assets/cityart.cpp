#include "assets/painters.h"
namespace kalvor::art {
static Canvas flat(const AssetEntry& e) { Canvas c(e.width, e.height); for(int y=0;y<e.height;++y)for(int x=0;x<e.width;++x)c.set(x,y,0x808080); return c; }
Canvas paintCityPiece(const AssetEntry& e) { return flat(e); }
Canvas paintCitySprite(const AssetEntry& e) { return flat(e); }
Canvas paintCitizen(const AssetEntry& e) { return flat(e); }
}
