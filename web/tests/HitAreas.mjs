// The hit areas of a page's controls as a finger finds them: for each visible control, how far
// from its middle a tap still reaches it, across and down (document.elementFromPoint, pixel by
// pixel, within 60 pixels). For the touch screen checks and the figures.
export function hitAreas(page, selector) {
  return page.evaluate((sel) => {
    const reach = (control, x, y, dx, dy) => {
      let n = 0;
      for (let i = 1; i <= 60; i += 1) {
        const at = document.elementFromPoint(x + dx * i, y + dy * i);
        if (!at || !(at === control || control.contains(at) || at.control === control)) break;
        n = i;
      }
      return n;
    };
    const areas = [];
    for (const control of document.querySelectorAll(sel)) {
      const box = control.getBoundingClientRect();
      if (box.width === 0 || box.height === 0 || control.closest('[hidden]')) continue;
      const x = box.left + box.width / 2;
      const y = box.top + box.height / 2;
      areas.push({
        control: control.id || control.title || control.textContent.trim().slice(0, 20),
        drawn: [Math.round(box.width), Math.round(box.height)],
        across: reach(control, x, y, -1, 0) + reach(control, x, y, 1, 0) + 1,
        down: reach(control, x, y, 0, -1) + reach(control, x, y, 0, 1) + 1,
      });
    }
    return areas;
  }, selector);
}
