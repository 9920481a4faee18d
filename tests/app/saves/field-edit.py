#!/usr/bin/env python3
"""Edits a new game's save into a full field (see README.md beside this file).

SAVE CATALOGUE: the Green, Yellow, Purple and White coins unlocked with their unlockers bought, and the yield
and chance stores of every crop of those coins and of Red at their maximum, so that the harvester alone cannot
keep up with the drops; and a save time far ahead, so that no absence is paid on any date before it (a clock
set back pays nothing).
"""
import json
import sys

COINS = ("Red", "Green", "Yellow", "Purple", "White")
UNLOCKERS = ("GreenCoinUnlock", "YellowCoinUnlock", "PurpleCoinUnlock", "WhiteCoinUnlock")
COIN_NUMBERS = {"Red": 2, "Green": 0, "Yellow": 1, "Purple": 3, "White": 4}
SAVED_TIME = "2200/01/01 00:00:00"


def levels(catalogue):
    wanted = {store: 1 for store in UNLOCKERS}
    for crop in catalogue["gameData"]["dropDatas"]:
        if crop["coinType"] not in COINS:
            continue
        for shop in (crop["dropAmountShop"], crop["dropChanceShop"]):
            wanted[shop["id"]] = shop["maxLevel"]
    return wanted


def set_level(save, store, level):
    for saved in save["storeSaveDatas"]:
        if saved["id"] == store:
            saved["level"] = level
            break
    else:
        save["storeSaveDatas"].append({"id": store, "level": level, "unlock": False})
    for flag in save["flags"]:
        if flag["id"] == store:
            flag["scoreToString"] = str(level)


def main():
    path, catalogue_path = sys.argv[1], sys.argv[2]
    with open(path) as file:
        save = json.load(file)
    with open(catalogue_path) as file:
        catalogue = json.load(file)
    for store, level in levels(catalogue).items():
        set_level(save, store, level)
    unlocked = {COIN_NUMBERS[coin] for coin in COINS}
    for coin in save["coinDatas"]:
        if coin["type"] in unlocked:
            coin["unlock"] = True
    save["savedTime"] = SAVED_TIME
    with open(path, "w") as file:
        json.dump(save, file, indent=1)
        file.write("\n")


if __name__ == "__main__":
    main()
