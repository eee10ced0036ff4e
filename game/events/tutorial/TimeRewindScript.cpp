#include "game/events/tutorial/TimeRewindScript.h"

// clang-format off
TimeRewindScript::TimeRewindScript() : scripts{
    {"Farm", {
        "Hi, I'm Vov.\n\nWelcome to YOUR vivar!",
        "I'll help you learn how...",
        "You know, I've got the\nSTRONGEST feeling of\ndeja vu right now!",
        "Anyway, you'll figure\nstuff out. Oh, and we\nneed to make space for\nan extra Farm animal\nthat's on its way.",
        "Have fun!"}},
    {"Outback", {
        "Hi, I'm Vov.\n\nWelcome to YOUR...\nhave we met?",
        "No? You must just have\none of those faces.",
        "There's a note here about\nan extra Outback animal.\nFunny, it's in\nmy handwriting.",
        "Oh well.\n\nHave fun!"}},
    {"Savanna", {
        "Hi, I'm Vov.\n\nBut you knew that.",
        "Wait. How did I know\nthat you knew that?",
        "Never mind! A new Savanna\nanimal is on its way,\nso save it a sunny spot.",
        "Have fun!\n\n...Again?"}},
    {"Northern", {
        "Hi, I'm Vov, and I have\ndeja vu about\nhaving deja vu.",
        "Last night I dreamed that\na new Northern animal\nwas coming. And guess\nwhat was in the mail?",
        "I'm off cheese before bed.\n\nHave fun!"}},
    {"Polar", {
        "Welcome to YOUR vivar!\nIt's our very first day!\n\nSo why are my boots\nworn out?",
        "Don't tell me. There's a\nnew Polar animal coming.\n\nI KNEW it! I've got chills.",
        "I seem to have knitted it\nfive scarves already.\n\nHave fun!"}},
    {"Jungle", {
        "Hi, I'm Vov, welcome to\nyourvivarI'llhelpyou...\n\nWhy do I know this\nspeech by heart?",
        "Somebody wrote on my\nhand: NEW JUNGLE ANIMAL.\nAnd underneath:\nYES, AGAIN.",
        "I'm sure it's nothing.\n\nHave fun. Please."}},
    {"Dino", {
        "...",
        "This is strange...",
        "There's a new Jurassic\nhabitat we need to build\nlater on...",
        "I'm... going to...\ngo now...\n\nHave fun?"}},
    {"IceAge", {
        "Hi, I'm Vov, and\neverything is\nPERFECTLY NORMAL.",
        "I always keep eight\ncalendars that all\nshow the same day.",
        "A new Ice Age animal is\nthawing out for us.\nAt least SOMEBODY'S\ntime is moving on.",
        "Have a normal\namount of fun!"}},
    {"City", {
        "Aha! There you are,\ntotal stranger!\n\nRight on time.",
        "I've been making a chart.\nIt has pins, and a\nLOT of red string.",
        "All the string leads to\na new City animal...\n\nand to YOU.",
        "I've got my eye on you.\n\nHave fun!"}},
    {"Mountain", {
        "Hi, I'm Vov.\nYou're new here.\nIt's your vivar.\nEt cetera.",
        "I've given up wondering.\nTime is a wheel, and a\nnew Mountain animal\nis rolling our way.",
        "Have fun.\n\nYou always do."}},
    {"Moon", {
        "Welcome ba... I mean,\nwelcome! For the first\ntime! And certainly not\nthe eleventh!",
        "A new Moon animal is\ncoming. Just a wild guess.\nDon't ask why I've already\nbought it a bowl.",
        "See you next time!\n\nI mean... have fun!"}},
    {"Mars", {
        "Yay! You did it!\n\nI can't believe you\nlooped so many times!",
        "It was hard pretending\nthat I didn't know what\nwas going on haha!",
        "You're in the final stretch\nnow! Keep an eye out for\nthose new Mars animals!",
        "Congrats on getting\nthis far!"}},
} {}
// clang-format on
