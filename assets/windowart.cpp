#include "assets/painters.h"
namespace kalvor::art {
Canvas paintToolbarIcon(const AssetEntry& e) { Canvas c(e.width, e.height, 0x808080); for(int y=0;y<e.height;++y)for(int x=0;x<e.width;++x)c.set(x,y,0x808080); return c; }
Canvas paintTexture(const AssetEntry& e) { return paintToolbarIcon(e); }
Canvas paintScene(const AssetEntry& e) { return paintToolbarIcon(e); }
Canvas paintParchment(const AssetEntry& e) { return paintToolbarIcon(e); }
Canvas paintStrip(const AssetEntry& e) { return paintToolbarIcon(e); }
Canvas paintOrnament(const AssetEntry& e) { return paintToolbarIcon(e); }
}
