#!/usr/bin/env python3
"""What an absence pays against what the same state earns online.

For each state (a new game played actively for S seconds, seeded), two runs start from copies of its save:
  away    an absence of T seconds a second after the start, paid by the offline rewards;
  idle    T seconds of idle play (the harvester alone, one buying round at the start).
Earnings are the rise of each currency's total amount ("<Coin>TotalAmount", what the currency earned since
the last ascension), so purchases made during the online runs do not hide what they earned. The offline pay
is half the sale value of every plant that would drop in the time (no drop cap, harvester limit or giant
events): against that sale the ratio is 0.5 by construction, and against idle play it may exceed 1.

    tools/offline-vs-online.py [--program build/release/app/idlefarm] [--states 300,900,1800] [--away 600]
"""

import argparse
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

SEED = "7"


def run(program, data, seconds, *extra):
    report = data.parent / (data.name + ".report.json")
    command = [program, "--headless", "--seed", SEED, "--seconds", str(seconds), "--data-dir", str(data),
               "--report", str(report), *extra]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return json.loads(report.read_text())


def totals(report):
    return {coin: int(amount) for coin, amount in report["totalAmounts"].items()}


def earned(before, after):
    return {coin: after[coin] - before.get(coin, 0) for coin in after}


def ratio(offline, online):
    return f"{offline / online:.2f}" if online > 0 else "-"


def compare(program, folder, state_seconds, away):
    state = folder / f"state{state_seconds}"
    start = totals(run(program, state, state_seconds, "--autoplay", "active"))

    def copy_of(name):
        copy = folder / f"{state.name}-{name}"
        shutil.copytree(state, copy)
        return copy

    absence = run(program, copy_of("away"), 2, "--away", f"{away}@1")
    paid = {coin: int(amount) for coin, amount in absence["offline"][0]["paid"].items()}
    idle = earned(start, totals(run(program, copy_of("idle"), away, "--autoplay", "idle")))
    print(f"state: {state_seconds} s of active play; away {away} s "
          f"(effective {absence['offline'][0]['effective']} s)")
    print(f"  {'coin':8} {'offline':>16} {'idle':>16} {'offline/idle':>13}")
    for coin, amount in paid.items():
        if amount == 0 and idle.get(coin, 0) == 0:
            continue
        print(f"  {coin:8} {amount:>16} {idle.get(coin, 0):>16} {ratio(amount, idle.get(coin, 0)):>13}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default="build/release/app/idlefarm")
    parser.add_argument("--states", default="300,900,1800", help="seconds of active play before the absence")
    parser.add_argument("--away", type=int, default=600, help="seconds away (at least 30)")
    arguments = parser.parse_args()
    if arguments.away < 30:
        sys.exit("offline-vs-online: --away must be at least 30: shorter absences pay nothing")
    with tempfile.TemporaryDirectory() as folder:
        for seconds in arguments.states.split(","):
            compare(arguments.program, Path(folder), int(seconds), arguments.away)


if __name__ == "__main__":
    main()
