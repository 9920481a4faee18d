#!/usr/bin/env python3
"""Edits a played save into the storm's start (see README.md beside this file).

rich SAVE: every currency at 10^40 and unlocked, so that a run of the active player buys every unlocker,
switch and store.
storm SAVE CATALOGUE: the stores of the Default and Sun layers back to level 0 (the unlockers kept), the
currencies at amounts that buy a lot without buying everything, 500 diamonds with the Diamond tab open, and
a save time long past, so that the absence at the start is the one-day maximum on any date.
"""
import json
import sys

RICH = "1" + "0" * 40
STORM_AMOUNTS = {  # by coin number: Green 0, Yellow 1, Red 2, Purple 3, White 4, Sun 6, Earth 7, Diamond 8
    0: "1" + "0" * 15, 1: "1" + "0" * 15, 2: "1" + "0" * 15, 3: "1" + "0" * 15, 4: "1" + "0" * 15,
    6: "1" + "0" * 12, 7: "1000", 8: "500",
}


def stores_by_layer(node, found):
    if isinstance(node, dict):
        if "id" in node and "coinType" in node:
            found[node["id"]] = node.get("ascensionType", "Default")
        for child in node.values():
            stores_by_layer(child, found)
    elif isinstance(node, list):
        for child in node:
            stores_by_layer(child, found)
    return found


def rich(save):
    for coin in save["coinDatas"]:
        coin["amount"] = RICH
        coin["unlock"] = True


def storm(save, catalogue):
    layers = stores_by_layer(catalogue, {})
    for flag in save["flags"]:
        layer = layers.get(flag["id"])
        if layer in ("Default", "Sun") and "Unlock" not in flag["id"]:
            flag["scoreToString"] = "0"
        if flag["id"] == "DiamondTotalAmount":
            flag["scoreToString"] = "500"
    for coin in save["coinDatas"]:
        coin["amount"] = STORM_AMOUNTS.get(coin["type"], "0")
    save["savedTime"] = "2020/01/01 00:00:00"


def main():
    step, path = sys.argv[1], sys.argv[2]
    with open(path) as file:
        save = json.load(file)
    if step == "rich":
        rich(save)
    else:
        with open(sys.argv[3]) as file:
            storm(save, json.load(file))
    with open(path, "w") as file:
        json.dump(save, file, indent=1)
        file.write("\n")


if __name__ == "__main__":
    main()
