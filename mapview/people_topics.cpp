#include "mapview/people_topics.h"

namespace kalvor {

int NationPeopleTopic(int n) {
    switch (n) {
        case 1: case 6: case 45: case 46: return 177;           // "ARABS"
        case 2: return 178;                                     // "BYZANCE"
        case 3: case 23: case 24: case 26: case 27: return 179; // "FRANK REALM"
        case 4: return 180;                                     // "LOMBARDS"
        case 5: return 181;                                     // "KINGDOM OF THE VISIGOTHS"
        case 8: return 182;                                     // "AVARS"
        case 9: case 16: case 17: case 18: return 183;          // "NORDIC PEOPLES"
        case 11: return 184;                                    // "BULGARIAN KINGDOM"
        case 12: return 185;                                    // "KHANATE OF CHASARS"
        case 13: return 186;                                    // "BAVARIANS"
        case 14: case 15: return 187;                           // "SAXONS AND FRISIANS"
        case 44: return 188;                                    // "PETSCHENEGES"
        case 10: return 0;
        default: return n >= 1 && n <= 46 ? 189 : 0;           // "INSIGNIFICANT PEOPLES"
    }
}

}  // namespace kalvor
