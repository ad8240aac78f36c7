/*
 * Holds the game's fixed story texts as constexpr tables. There is an entry per people with its
 * title, story, bonus lines and realm line, and the reasons for an imperial crowning. There are
 * also the defeat, scenario and end-of-calendar messages and the messages for reached optional
 * aims. peopleText turns a people number and endText an end code into a pointer into these tables.
 * endText maps each code band onto its own table and returns null outside the bands. The tables
 * sit in an unnamed namespace, so these two lookups and the four line arrays below are the only
 * way in. All of it is read-only and needs no setup or call order.
 */
#include "world/nation_stories.h"

namespace kalvor::story {

namespace {

// Label1 title, Label2.. story, then the bonus lines; empty labels as "".
constexpr PeopleText kPeoples[kPeopleCount] = {
    // 1 Raetians
    {{"You are now crowned as a \"King Of The Raetians\"!",
      "The Raetians are the descendants of the Celtic tribe with the same name, who mixed with the Germanic",
      "Alemannians and with the last Roman settlers of the Alps. Their home lies between the high passes",
      "and the lake of Constance. Only the Bavarians are friends of your people; the Franks, the Lombards,",
      "the Alamannians and the Saxons covet the passes and the valleys, and the Avars raid from the east.",
      "Nevertheless the mountains protect your kingdom, and your subjects are hardy and faithful.",
      "The Raetians are higher motivated in their old home Alemannia. Furthermore they can use infertile",
      "mountain-squares economically (each mountain or hill-square increases the taxes of this region by one",
      "part of thousand). Mountain-warriors fight in the mountains harder than normally (+1).", "", ""},
     "You are king of the kingdom Raetia."},
    // 2 Alans
    {{"You are a proclaimed \"King Of The Alanes\"!",
      "The Alans are a people of horsemen from Central-Asia, who travelled in the course of centuries through",
      "the steppes of the Caucasus, Gaul and Spain. Many of them settled among the peoples they met, but a",
      "proud host kept the old customs and chose you as their king. Only the Avars and the Petschenegs,",
      "horsemen as your own people, are your friends. Nearly all settled realms of the Occident and the",
      "Orient distrust the riders from the steppe and wait for an opportunity to drive them away.",
      "Light and heavy cavalry and mounted archers move in the meadow about 20% faster than normally.",
      "The garrisons of cities are reduced by 20%.", "", "", ""},
     "You rule the kingdom of the Alans."},
    // 3 Tuaregs
    {{"You got the title \"Emir Of The Tuaregs\"!",
      "The Tuaregs are a people of nomads in the Sahara. Adverse climatic conditions had the effect, that a",
      "part of the tribes left the desert and took the oases and the poor lands at its northern edge.",
      "Nobody in the known world is your friend. The Arabs and both caliphates, the emir of Cordoba, the",
      "Byzantines and even the Vikings regard you as robbers, who must be driven back into the sand.",
      "The Tuaregs can use infertile deserts economically (per desert-square +1 part per thousand increased)",
      "tax-earnings in the respective province). In the desert the camel-warriors move faster (+2).", "", "", "",
      ""},
     "You rule the kingdom of the Tuaregs."},
    // 4 Gaels
    {{"You are proclamed as \"King Of The Gaels\"!",
      "The Gaels are the Celtic Natives fo Scotland and Irland, who survive in the rough climate of",
      "the northern isles and highlands. They are tough warriors and proud of their ancient songs and",
      "laws. The Irish, the Picts, the Welsh and the Bretons are your kinsmen and friends. But the",
      "Anglosaxons, the Frisians, the Danes and the Vikings from across the sea are your enemies, who",
      "plunder the coasts, the villages and the monasteries of your land.",
      "Light infantries with a maximum of 3000 men have a higher motivation in Scotland and Ireland.", "", "", "",
      ""},
     "You rule the kingdom of the Gaels."},
    // 5 Normans
    {{"You achieved the title \"King Of The Normans\"!",
      "These Normans are a group of adventurers from the villages of the Vikings, who left their home to",
      "seek land, fame and gold in the south. With their fast ships they came to the coasts of the",
      "Franks and founded a realm of their own. The Danes and the Vikings are still your kinsmen and",
      "friends, but the Franks, the Saxons, the Frisians, the Anglosaxons, the Irish and the Bretons hate",
      "the people from the north and will fight against you wherever they can.",
      "The Normans are able to build extraordinary fast ships (+1). Furthermore they achieve 20% more",
      "frequent offers for trade than other nations.", "", "", ""},
     "You rule the kingdom of the Normans."},
    // 6 Romans
    {{"You are now \"King Of The Romans\"!",
      "These are parts of the former citizens of the Roman empire, who want to determine their future",
      "themselves. After the fall of the empire in the west they lived under the rule of Goths, Lombards",
      "and Franks, and their cities decayed. Now the descendants of the senators and the citizens of the",
      "old towns chose you as their king, to restore the order and the glory of Rome. Only the Pope is",
      "your friend and blesses your reign. The Byzantines regard themselves as the true heirs of Rome and",
      "do not accept a second Roman king. The Lombards, the Arabs, the emir of Cordoba and the Bulgarians",
      "are your enemies, and the peoples of the north will not forget the old wars against the legions.",
      "The administration of the Romans is still the best of the known world, but it is often corrupt.",
      "The rate of corruption ist instabil and get out of control under bad circumstances. The Leadership of",
      "the clerks works more efficient as that of other nations."},
     "You are the souvereign of the kingdom of the Romans."},
    // 7 Copts
    {{"You are now \"King Of The Copts\"!",
      "The Copts are an ancient Christian comunity, which has many members in Egypt. While the mayor part of",
      "the land was conquered by the Arabs, the Copts of the Nile valley kept their faith and their old",
      "language, and now they have a king of their own. The Byzantines and the Pope are your friends, but",
      "the Arabs, both caliphates and the emir of Cordoba are your enemies, who want to take the rich land.",
      "",
      "The garrison of the capitals of the regions, strognholds and castles of upper and lower Egypt are",
      "higher than normally (+20%,+25%,+40%).", "", "", ""},
     "You are the souvereign of the kingdom of the Copts."},
    // 8 Basques
    {{"You are appointed to a \"King Of The Basques\"!",
      "The Basques, one of the oldest European peoples, live in northern Spain and south-western France. In",
      "the mountains of the Pyrenees they defended their freedom against the Romans, the Goths and the",
      "Franks. Their language is related to no other language of the world. The Visigoths and the king of",
      "Asturia are your friends, but the Franks, the Arabs and the emir of Cordoba want to rule the passes",
      "of the Pyrenees and the rich valleys of Gascogne and Asturia.",
      "Mountain-warriors have a combat-advantage (+1) in their ancient home Asturia and Gascogne. Castles and",
      "strongholds of these regions, which are situated in mountains or hills have a garrison increased by",
      "20%.", "", ""},
     "You are the souvereign of the kingdom of the Basques."},
    // 9 Ugries
    {{"You are now \"King Of The Ugries\"!",
      "The Finno-Ugrian peoples live in the forests of northern russia and finland. Continous raiding by",
      "the Vikings, the Chasars and the Slavic tribes forced the clans to unite under a common king.",
      "You have no friends. The Finns, the Slavic realms from the Baltic Sea to the Dnjepr, the Chasars",
      "and the Petschenegs are your enemies, but the endless forests give your people wood, furs and refuge.",
      "In regions, where the economic is based on wood or furs or both goods, the tax-earnings are increased",
      "by 5 or 10%. Otherwise the tax-earnings are reduced by 1%.", "", "", "", ""},
     "You are king of the kingdom of the Ugries."},
    // 10 Turkish peoples
    {{"Henceforth you are \"King Of The Turkish peoples\"!",
      "The Turkish peoples are horsemen and nomeads of Central-Asian steppes. Thousands of adventurers",
      "followed the call of your ancestors to the west. The Petschenegs are your friends and kinsmen.",
      "Your messengers ride day and night from camp to camp, and by the help of every quick and faithful",
      "horseman a fast net of information was established in the whole land. The humans hope, that you are",
      "the ruler, who withstands the Chasars, the Byzantines, the Arabs and the Slavic realms in the north.",
      "",
      "Light and heavy cavalries and mounted archers move in the steppe (meadow-squares) 20% faster than",
      "usually. The garrisons are reduced by 20%.", "", ""},
     "You are king of the kingdom of the Turkish peoples."},
    // 11 Dacies
    {{"Long live the \"King Of The Dacies\"!",
      "This title you achieved by your subjects. The Dacies are descendants of Roman settlers of Romania.",
      "They survived the storms of the migrating peoples in the mountains of the Carpathians and kept the",
      "language and the faith of Rome. The Pope is your only friend. The Bulgarians, the Avars, the",
      "Byzantines and the Lombards are your enemies, and they all desire the fertile plains of the Walachy.",
      "If the Walachy depends to the Dacies, the mood of the subjects in the whole country improves,",
      "especially in the Walachy itself.", "", "", "", ""},
     "You are king of the kingdom of the Dacia."},
    // 12 Chersonesos
    {{"You are the nominated \"King Of Chersonesos\"!",
      "Chersonesos was a Greek colony at the northern coast of the Black Sea. In the Roman empire the",
      "city was a rich port and a place of exile for emperors and popes. Its strong walls resisted the",
      "Goths, the Huns and the Chasars, and its citizens kept their freedom. Now the council of the city",
      "chose you as their king. The Byzantines are your friends and protectors, because you share the",
      "same faith and the same language. But the Chasars, the Bulgarians, the Avars and the Arabs are your",
      "enemies. They want to take the rich trade of the Black Sea, and only the famous walls of your",
      "cities keep them away.",
      "The walls of capitals of regions, strongholds and castles are stronger and higher than those of other",
      "nations (5% stronger defence).", ""},
     "You rule the kingdom of Chersonesos."},
    // 13 Greeks
    {{"You are now \"King Of The Greeks\"!",
      "Formally this realm is a vasall of the Byzantine empire, but the real situation is that you have an",
      "independent kingdom. The Greeks of the islands and the mountains, heirs of Athens and Sparta, chose",
      "you as their king. The emperor of Byzance is still your friend, as long as you respect his honour.",
      "But the Arabs, both caliphates, the Bulgarians, the Avars and the Lombards are your enemies. The",
      "Vikings raid your coasts. Your subjects are proud and clever, but they hate high taxes, and your",
      "engineers are famous for their siege devices.",
      "Taxe-rates of more than 20% cause negative effects for the mood of people. Device for sieges has a",
      "strength increaeed by 25%.", "", ""},
     "You rule the kingdom of the Greeks."},
    // 14 Goths
    {{"Now you have the title \"King Of The Goths\"!",
      "The glorious time of the Gothic peoples and realm is gone. Yet the last existing Gothic kingdom is",
      "ruled by you. The Visigoths of Spain, the king of Asturia, the Danes and the Vikings are your friends,",
      "because they remember the common origin in the north. But the Franks, the Saxons, the Lombards, the",
      "Byzantines, the Arabs and many other realms are your enemies. They know that the Goths once ruled",
      "from the Black Sea to Spain, and they fear that you will restore the old power.",
      "",
      "Light and heavy Infantries have a combat advantage in the field (+1).",
      "Mounted archers have a disadvantage in sieges (-1). Castles, strongholds and capitals of regions",
      "have 10% less garrison.", ""},
     "You rule the kingdom of the Goths."},
    // 15 Parths
    {{"You are now \"King Of The Parths\"!",
      "This realm existed beyond the eastern border of the Roman Empire for centuries and was a powerful",
      "rival of Rome. After the Persians and then the Arabs had conquered the land, the old noble families",
      "of the Parths kept their horses, their castles and their pride. Now they rose again and chose you",
      "as their king. You have no friends. The Arabs and both caliphates, the Byzantines, the emir of",
      "Cordoba and even the Vikings are your enemies. But your land lies on the old roads of silk and",
      "spice, and the merchants of the Orient bring you great riches.",
      "In all regions with an economy based on silk or spice, the earnings of taxes are 5% higher than",
      "usually. Is the economy based on both goods, the earnings are increased by 10%.", "", ""},
     "You are the monarch of the kingdom of the Parths."},
    // 16 Moors
    {{"You got the title \"Emir Of The Moors\"!",
      "The Moors are a Semitic people of northern Africa, that was conquered by the Arabs. A part of them",
      "withdrew to the mountains and the edge of the desert and kept their freedom. Now they chose you as",
      "their emir. You have no friends. The Arabs, both caliphates, the emir of Cordoba and the Byzantines",
      "are your enemies, and the Vikings plunder the coasts of Africa.", "",
      "The offers for the sale of woole and furs are more lucrative than usually.", "", "", "", ""},
     "You are the monarch of the kingdom of the Moors."},
};

// Why the princes crowned the player: Label7..Label11.
constexpr EndText kEmperor[12] = {
    {{"", "", "", "", "", "",
      "Decisive was the fact, that the number of subjects exceeded the enormous number of 40 millions. This",
      "is a mayor part of the Orient and Occident."}},
    {{"", "", "", "", "", "",
      "Decisive was the eminent prosperity of your subjects. Never again a people achieved such a wealth and",
      "survived the envy of the neighbors."}},
    {{"", "", "", "", "", "", "The foreign princes hat to accept, that many people adore you as a glorious hero.",
      "Such a popularity makes all resistence futile."}},
    {{"", "", "", "", "", "",
      "A region of your country has more than 10 million inhabitants! So this region has more than the most",
      "foreign realms. This centre of power impressed the other souvereigns:", "", ""},
     10},
    {{"", "", "", "", "", "",
      "The prosperity of one of your regions is as high, that all other people admire you and want to live in",
      "this province.", "This region is the economic centre of the known world:", ""},
     10},
    {{"", "", "", "", "", "",
      "The extent of your popularity in one of your regions first astonished the other rulers and then",
      "caused admiration. You are admired in this region as a saint:", "", ""},
     10},
    {{"", "", "", "", "", "",
      "Money is power. The decision of foreign rulers is not astonishing under these circumstances. The",
      "income and the wealth of your kingdom is enormous."}},
    {{"", "", "", "", "", "",
      "The military strength of your troops is feared by your neighbors. Nobody dares to wage war with you",
      "any more. Your forces are far too powerful. So there exists no more resistence."}},
    {{"", "", "", "", "", "",
      "It is known in all territories of the world, that the motivation of your troops and the guidance-",
      "abilities of your military commanders are very high. Such troops are feared everywhere.",
      "Your soldiers are said to be invincible. This led to te decision of the princes."}},
    {{"", "", "", "", "", "",
      "The decision of the foreign rulers was caused by the fact, that you achieved friendly relations with",
      "all known nations."}},
    {{"", "", "", "", "", "",
      "4 extraordinary and extremely important inventions were decisive for the other souvereigns. The",
      "invention of \"Canon\" and \"Musket\" create a powerful military superiority. The discovery and",
      "knowledge of \"Potato\" and \"Corn\" allow the nutrition of a high population and lead to economical",
      "progress."}},
    {{"", "", "", "", "", "",
      "You rule more than 50 regions of the Orient and Occident. This is more than the half of all regions of",
      "the known world. This was decisive for the decision of the princes."}},
};

// Defeats 101..107, the besieged-centre results 108, 109, and the end of
// the calendar 110.
constexpr EndText kDefeat[10] = {
    {{"You have lost your land and your subjects!",
      "Your failure can not be denied any more. Retire and relish the rest of your life."}},
    {{"The number of subjects is less than 30 thousand.",
      "This is so few, that you must confess your failure. Your subjects demand your retirement",
      "and nominate a new souvereign."}},
    {{"Catastrohic famines and continuous poverty in the whole kingdom!",
      "This is what you leave behind you, because your reign is history. The furious poblace unseats you.",
      "You have only enough time to retire. Surely you will never return."}},
    {{"Abdication and Escape!",
      "Though an absolute monarch does not need any legitimation of his subjects, you are as much hated,",
      "that you must retire. It is impossible, that you will return."}},
    {{"Furious crediors threaten you.",
      "Powerful men, who demand much gold, attempted to assassinate you. You are severely damaged and not",
      "able to rule the land any more. There is no other opportunity but abdicate."}},
    {{"Your advisors force you to abdicate!",
      "Your autority fades away because of corruption among the clerks and an exuberating crime-rate.",
      "There only remains, that you abdicate an leave the anarchic land quickly!"}},
    {{"A putsch was successful!!",
      "The guardians stormed your rooms like in the days of the ancient Roman empire. At least you are alive.",
      "Nevertheless you must leave the country whithout any chance of return. The reason for this catastrophy",
      "is the low military motivation. The troops are out of control. With such a motivation the defense of",
      "the land would have been impossible."}},
    // 108: the player held out until the sixtieth year.
    {{"The alliance is bronken!", "You resisted 60 years against the hostile alliance. Now your enemies are wary of war.",
      "Gradually all nations sign peace-treaties with you.", "So you are the winner of this game."}},
    // 109: the player took Paris, Byzance or Bagdad.
    {{"Conquest of a focus of power!",
      "There exist 3 big capitals of the known world. Byzance, the successor of the ancient Rome, is the",
      "capital of the mighty Byzantine empire. Bagdad is the capital of the Arabian caliphate, the most",
      "powerful of the 3 biggest nations. Paris is the capital of the region Neustria, an important centre",
      "of the Franks. You conquered one of these capitals. The alliance of your enemies is now broken.",
      "One nation after each other sign peace-treaties with you.", "You won the game."}},
    // 110: December 955 has passed, the last month the calendar counts.
    {{"The end of the chronicle!",
      "The year 955 is over, and with it the age this game tells of. No foreign prince crowned you emperor,",
      "and no enemy, creditor or rebel drove you from your throne: you hand your realm on to your heirs",
      "as it stands today.", "The game is over."}},
};

// Optional aims 1..8 reached: codes 201..208.
constexpr EndText kAimReached[8] = {
    {{"The aim of the game \"Peace with all peoples\" was achieved!",
      "At the moment you do not wage war with anyone. This is a remarkable attainment, because at the",
      "beginning of the game the majority of the nations were hostile.", "You won that game!"}},
    {{"The aim of the game \"2 of the most important inventions\" was achieved!",
      "There exist many inventions and improvements, which can be achieved and which bring essencial",
      "economical or military advantages. Nonetheless 4 inventions are of eminent significance.",
      "These inventions are \"canon\", \"musket\" ,\"potato\" and \"corn\". The probability to achieve one of these",
      "inventions is low. Achieving two of them is a great thing.", "You won!"}},
    {{"The purpose of the game \"most powerful army\" was achieved!",
      "Not only the number of soldiers, but also their combat power, experience, working motivation and the",
      "guidance-ability of military commanders is decisive for the evaluation of the military. At the moment",
      "there exists no army, which is more powerful than yours. This is really remarkable, because the",
      "enemies were very powerful at the beginning of the game.", "You won that game!"}},
    {{"The purpose of the game \"5 millions gold and other goods\" was achieved!",
      "Goods include parts of weapons too. It is an indicator of great power to amount wealth of this size.",
      "You are rich as the ancient legendary \"Kroesus\".", "You won this game!"}},
    {{"The purpose of the game \"Balance of losses of 15 millions\" was achieved!",
      "A good balance is a sign for your abilities of military guidance. Your enemies left many",
      "qualified units in battles against your troops. On the other hand the losses of your troops are",
      "moderate. A positive balance of five million points is excellent.", "You are victorious in this game!"}},
    {{"The purpose of the game \"biggest country\" was achieved!",
      "Your realm has the highest quantity of inhabitants of all existing nations and the highest",
      "prosperity. So you are the most important factor of power.", "Gratulations, you won the game!"}},
    {{"The purpose of the game \"happiest people\" was achieved!",
      "Your subjects do not only tolerate you, they adore you. Obviously your politics were very popular.",
      "It is very successful to keep the people completely goo humoured.",
      "Enthusiastic subjects, who will support every actions and orders of his souvereign are an important",
      "factor of power.", "Of course, you won the game!"}},
    {{"The purpose of the game \"most powerful region\" was achieved!", "",
      "This region is the centre of the known world. No other region has so many inhabitants and such a",
      "prosperity. Uncessantly immigrators enter this region.", "Fulfilling the purpose of the game, you won!"},
     2},
};

}  // namespace

// Peoples are counted from 1 and the table from 0, so peopleText(6) reads kPeoples[5], the Romans,
// and peopleText(16) reads kPeoples[15], the Moors. The returned pointer refers to a constexpr
// object at namespace scope. That object has static storage, so the pointer stays valid for the
// whole run and may be kept.
const PeopleText* peopleText(int people) {
    // Both bounds are tested before the subtraction, so 0, negatives and anything above
    // kPeopleCount never form an index. They give nullptr, which every caller has to test before
    // reading labels.
    if (people < 1 || people > kPeopleCount) return nullptr;
    return &kPeoples[people - 1];
}

// End codes come in three bands, each with its own table and base. Crowning reasons are 1 to 12,
// defeats, scenario results and the calendar end are 101 to 110, and reached aims are 201 to 208.
// The gaps between the bands are reserved by no table here.
const EndText* endText(int code) {
    // Crowning reasons: endText(1) is kEmperor[0], the subjects reason, and endText(12) is
    // kEmperor[11], the more-than-50-regions reason. Their first six labels are empty, so the
    // reason text starts at Label7 and leaves the earlier labels to other text.
    if (code >= 1 && code <= 12) return &kEmperor[code - 1];
    // Code 101 is kDefeat[0], the loss of land, and 105 is kDefeat[4], the creditors. 108 and 109
    // are the two winning results of the besieged-centre scenario, and 110 is the end of the
    // calendar. The band thus holds wins as well as defeats.
    if (code >= 101 && code <= 110) return &kDefeat[code - 101];
    // Aim n is code 200 + n and sits at index n - 1. For example 203 is kAimReached[2], the most
    // powerful army, and 208 is kAimReached[7], the most powerful region.
    if (code >= 201 && code <= 208) return &kAimReached[code - 201];
    // Any other code gives nullptr. That covers 0, 13 to 100, 111 to 200 and anything above 208,
    // so a caller must test the result before reading it.
    return nullptr;
}

// The crowning announcement: a heading, four lines offering the emperor title, and an empty sixth
// line. The reason for the crowning is a separate kEmperor entry chosen through endText.
const std::array<std::string_view, 6> kTriumph = {
    "Triumph!",
    "After long secret negotiations with all important nations of the Orient and Occident all",
    "souvereigns sent legations with an unique declaration. They offer you the old tradition of a",
    "nomination for the \"emperor of the Roman empire\". So they accept your supremacy of all independent",
    "nations and want to be your vasalls.",
    "",
};

// The briefing for the besieged-centre scenario in five lines. The two aims it names, holding out
// 60 years or taking one of the three capitals, match the end codes 108 and 109 in kDefeat.
const std::array<std::string_view, 5> kScenario = {
    "In this scenario all AI-nations are your enemies. Your realm is positioned in the centre of a big",
    "peninsula and is raided by all sides. Nevertheless the land is surrounded by deserts, mountains and",
    "lakes. So the raiders are hindered. Your aim is either to survive 60 years as a souvereign or to",
    "conquer one of the 3 capitals Byzance (Region Opsikion), Bagdad (Region Mesopotamia) and Paris",
    "(Region Neustria).",
};

// The text for another nation being crowned. The fifth line is empty and separates the story from
// the last line, a caption that carries no nation name of its own.
const std::array<std::string_view, 6> kEnemyCrowned = {
    "Coronation of an enemy!",
    "A foreign nation, ruled by a superior ruler achieved the supremacy of the known world. Now he is",
    "nominated to be an emperor, who is accepted by all other peoples. So you lost the game. Nonetheless",
    "it is comfortable, that your nation survived until now.",
    "",
    "Victorious nation:",
};

// The counterpart of kAimReached for an optional aim reached by another nation. It has four lines
// and, like kEnemyCrowned, ends on a caption without a nation name.
const std::array<std::string_view, 4> kEnemyAim = {
    "An enemy fulfilled the aim of the game!",
    "One of the optional aims of the game was fulfilled by an enemy! You have only the comfort to have",
    "survived so long.",
    "Victorious nation:",
};

}  // namespace kalvor::story
