"""Takes the README's pictures: starts the program on a sample shop under Xvfb
at 1024 x 768, sells a few products at the counter, opens the stock window,
the record query's trend chart and the delivery-note designer, and saves each
screen as a PNG.

    python3 scripts/screenshots.py <program folder with the sample shop> <picture folder>

Needs xvfb, xdotool and imagemagick (scripts/dev screenshots installs them).
"""
import os
import subprocess
import sys
import time

WIDTH, HEIGHT = 1024, 768


def run(*args, **kw):
    return subprocess.run(args, check=True, text=True, capture_output=True, **kw).stdout


class Screen:
    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display)

    def xdotool(self, *args):
        return subprocess.run(("xdotool",) + args, env=self.env, text=True, capture_output=True).stdout

    def window(self, title, timeout=20):
        end = time.time() + timeout
        while time.time() < end:
            found = self.xdotool("search", "--onlyvisible", "--name", title).split()
            if found:
                return found[-1]
            time.sleep(0.3)
        raise SystemExit(f"no window named {title!r} appeared")

    def click(self, x, y, wait=0.8):
        self.xdotool("mousemove", str(x), str(y))
        time.sleep(0.15)
        self.xdotool("click", "1")
        time.sleep(wait)

    def type(self, text, wait=0.4):
        self.xdotool("type", "--delay", "30", text)
        time.sleep(wait)

    def key(self, *keys, wait=0.6):
        self.xdotool("key", *keys)
        time.sleep(wait)

    def shot(self, path):
        # a palette PNG keeps the screens of flat colours small
        subprocess.run(["import", "-window", "root", "-colors", "256", "PNG8:" + path], env=self.env, check=True)
        print("wrote", path, os.path.getsize(path) // 1024, "KB")


def catalogue_barcodes(folder, count):
    path = os.path.join(folder, "出售资料", "出售设定.bat")
    with open(path, "rb") as f:
        lines = f.read().decode("gb18030").splitlines()
    return [line.split(",")[0].strip('"') for line in lines[:count]]


def free_display():
    for number in range(90, 120):
        if not os.path.exists(f"/tmp/.X{number}-lock"):
            return f":{number}"
    raise SystemExit("no free X display number")


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    folder, pictures = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(pictures, exist_ok=True)
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    program = None
    try:
        time.sleep(1.5)
        screen = Screen(display)
        program = subprocess.Popen([os.path.join(folder, "tallyro")], cwd=folder, env=screen.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        take(screen, folder, pictures)
    finally:
        if program:
            program.kill()
        xvfb.kill()


def take(screen, folder, pictures):
    screen.window("^Tallyro$")
    time.sleep(3)
    # the function windows first: their buttons rest while a sale is open
    # the stock window
    screen.click(292, 56, wait=4)
    screen.shot(os.path.join(pictures, "stock.png"))
    screen.click(994, 52, wait=2)
    # the record query's product statistics of this year, all categories, with the trend chart
    screen.click(857, 56, wait=5)
    screen.click(237, 92, wait=1)
    screen.key("Home", wait=0.3)
    screen.key("Down", wait=0.3)
    screen.key("Down", wait=0.3)
    screen.key("Return", wait=2)
    screen.click(189, 132, wait=1)
    screen.key("End", wait=0.3)
    screen.key("Return", wait=2)
    screen.click(333, 132, wait=1)
    screen.key("End", wait=0.3)
    screen.key("Return", wait=4)
    screen.shot(os.path.join(pictures, "query.png"))
    screen.click(862, 92, wait=2)
    # the delivery-note designer, from the catalogue's sale settings
    screen.click(372, 56, wait=5)
    screen.click(448, 87, wait=2)
    screen.click(536, 285, wait=4)
    screen.shot(os.path.join(pictures, "designer.png"))
    screen.click(796, 51, wait=2)
    screen.click(994, 52, wait=3)
    # the counter: a sale of four products scanned into the barcode box
    for code in catalogue_barcodes(folder, 12)[::3]:
        screen.type(code)
        screen.key("Return")
    screen.shot(os.path.join(pictures, "counter.png"))


if __name__ == "__main__":
    main()
