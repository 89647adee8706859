// Draws the game's pictures away from the page's thread. The page posts a picture's SVG as bytes with the size the
// game asks for; the answer is the picture's pixels as the atlas takes them: fitted inside that size as the game's own
// rasteriser fits it, straight (not premultiplied) 0xAARRGGBB, the clear pixels beside drawn ones taking their colour,
// and the edges repeated once all round. The buffer is handed over, not copied.
//
// The art is ours and uses one small part of SVG: shapes, groups, linear and radial gradients, strokes, opacity and
// simple transforms. Anything else is refused with an error, and the page then draws that picture its own way.
'use strict';

const usable = typeof OffscreenCanvas === 'function' && typeof Path2D === 'function';

class Refused extends Error {}

function refuse(what) {
  throw new Refused(what);
}

// The elements as a tree of {name, attributes, children}. Our files hold an XML declaration or comment at most
// beside the elements; text, entities and anything else are refused.
function parse(text) {
  const root = {name: '', attributes: {}, children: []};
  const open = [root];
  let at = 0;
  const tag = /<([a-zA-Z][a-zA-Z0-9]*)((?:\s+[a-zA-Z][a-zA-Z0-9:-]*\s*=\s*(?:"[^"<]*"|'[^'<]*'))*)\s*(\/?)>/y;
  const attribute = /([a-zA-Z][a-zA-Z0-9:-]*)\s*=\s*(?:"([^"]*)"|'([^']*)')/g;
  while (at < text.length) {
    const next = text.indexOf('<', at);
    const between = text.slice(at, next < 0 ? text.length : next);
    if (between.trim() !== '') refuse('text outside the elements');
    if (next < 0) break;
    at = next;
    if (text.startsWith('<?', at)) {
      const end = text.indexOf('?>', at);
      if (end < 0) refuse('an unclosed declaration');
      at = end + 2;
    } else if (text.startsWith('<!--', at)) {
      const end = text.indexOf('-->', at);
      if (end < 0) refuse('an unclosed comment');
      at = end + 3;
    } else if (text.startsWith('</', at)) {
      const end = text.indexOf('>', at);
      const name = end < 0 ? '' : text.slice(at + 2, end).trim();
      if (open.length < 2 || open[open.length - 1].name !== name) refuse(`a stray </${name}>`);
      open.pop();
      at = end + 1;
    } else {
      tag.lastIndex = at;
      const found = tag.exec(text);
      if (!found) refuse('an element it cannot read');
      const element = {name: found[1], attributes: {}, children: []};
      for (const each of found[2].matchAll(attribute)) {
        const value = each[2] !== undefined ? each[2] : each[3];
        if (value.includes('&')) refuse('an entity in an attribute');
        element.attributes[each[1]] = value;
      }
      open[open.length - 1].children.push(element);
      if (found[3] !== '/') open.push(element);
      at = tag.lastIndex;
    }
  }
  if (open.length !== 1) refuse(`an unclosed <${open[open.length - 1].name}>`);
  if (root.children.length !== 1 || root.children[0].name !== 'svg') refuse('not one svg element');
  return root.children[0];
}

// What each element may carry; anything else could change how it looks.
const painting = ['fill', 'stroke', 'stroke-width', 'stroke-linecap', 'stroke-linejoin', 'stroke-dasharray',
  'fill-rule', 'opacity', 'transform', 'id'];
const allowed = {
  svg: ['xmlns', 'width', 'height', 'viewBox', 'data-pivot', 'data-border', ...painting],
  g: painting,
  defs: ['id'],
  path: ['d', ...painting],
  rect: ['x', 'y', 'width', 'height', 'rx', 'ry', ...painting],
  circle: ['cx', 'cy', 'r', ...painting],
  ellipse: ['cx', 'cy', 'rx', 'ry', ...painting],
  linearGradient: ['id', 'gradientUnits', 'x1', 'y1', 'x2', 'y2'],
  radialGradient: ['id', 'gradientUnits', 'cx', 'cy', 'r'],
  stop: ['offset', 'stop-color', 'stop-opacity'],
};

function check(element, inGradient) {
  const names = allowed[element.name];
  if (!names) refuse(`a <${element.name}>`);
  const gradient = element.name.endsWith('Gradient');
  if ((element.name === 'stop') !== inGradient) refuse(`a <${element.name}> out of place`);
  for (const name of Object.keys(element.attributes))
    if (!names.includes(name)) refuse(`${name} on a <${element.name}>`);
  if (element.children.length > 0 && !['svg', 'g', 'defs'].includes(element.name) && !gradient)
    refuse(`a <${element.name}> holding elements`);
  for (const child of element.children) {
    if (child.name === 'svg') refuse('an svg inside another');
    check(child, gradient);
  }
}

const numberPattern = /^[+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?/;

function number(text, what) {
  const value = Number(text);
  if (text === undefined || text.trim() === '' || !Number.isFinite(value)) refuse(`${what} is not a number`);
  return value;
}

function numbers(text, what) {
  const list = text.trim().split(/[\s,]+/).filter((each) => each !== '');
  return list.map((each) => number(each, what));
}

// A length, or in a gradient over a shape's bounds, a fraction that may be written as a percentage.
function coordinate(text, fallback, fractions) {
  if (text === undefined) return fallback;
  const trimmed = text.trim();
  if (trimmed.endsWith('%')) {
    if (!fractions) refuse('a percentage outside a shape\'s bounds');
    return number(trimmed.slice(0, -1), 'a percentage') / 100;
  }
  return number(trimmed.endsWith('px') ? trimmed.slice(0, -2) : trimmed, 'a coordinate');
}

function colour(text, opacity = 1) {
  const found = /^#([0-9a-fA-F]{3}|[0-9a-fA-F]{6})$/.exec(text.trim());
  if (!found) refuse(`the colour ${text}`);
  let hex = found[1];
  if (hex.length === 3) hex = hex.replace(/./g, (digit) => digit + digit);
  const value = parseInt(hex, 16);
  return `rgba(${value >> 16},${(value >> 8) & 255},${value & 255},${opacity})`;
}

// Affine matrices as [a, b, c, d, e, f], as a canvas takes them.
function multiply(m, n) {
  return [m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1], m[0] * n[2] + m[2] * n[3],
    m[1] * n[2] + m[3] * n[3], m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]];
}

function transform(text) {
  let matrix = [1, 0, 0, 1, 0, 0];
  if (text === undefined) return matrix;
  const step = /\s*([a-z]+)\s*\(([^)]*)\)\s*,?/y;
  let at = 0;
  while (at < text.length && text.slice(at).trim() !== '') {
    step.lastIndex = at;
    const found = step.exec(text);
    if (!found) refuse(`the transform ${text}`);
    at = step.lastIndex;
    const v = numbers(found[2], 'a transform');
    let next;
    if (found[1] === 'translate' && (v.length === 1 || v.length === 2)) next = [1, 0, 0, 1, v[0], v[1] || 0];
    else if (found[1] === 'scale' && (v.length === 1 || v.length === 2))
      next = [v[0], 0, 0, v.length > 1 ? v[1] : v[0], 0, 0];
    else if (found[1] === 'rotate' && (v.length === 1 || v.length === 3)) {
      const angle = v[0] * Math.PI / 180;
      const [cos, sin] = [Math.cos(angle), Math.sin(angle)];
      next = [cos, sin, -sin, cos, 0, 0];
      if (v.length === 3) next = multiply(multiply([1, 0, 0, 1, v[1], v[2]], next), [1, 0, 0, 1, -v[1], -v[2]]);
    } else refuse(`the transform ${found[1]}`);
    matrix = multiply(matrix, next);
  }
  return matrix;
}

// The exact bounds of a shape's outline: its curves' and arcs' furthest points, not their control points.
class Bounds {
  constructor() {
    this.minX = this.minY = Infinity;
    this.maxX = this.maxY = -Infinity;
  }
  add(x, y) {
    this.minX = Math.min(this.minX, x);
    this.maxX = Math.max(this.maxX, x);
    this.minY = Math.min(this.minY, y);
    this.maxY = Math.max(this.maxY, y);
  }
  get box() {
    if (this.minX > this.maxX) return null;
    return {x: this.minX, y: this.minY, w: this.maxX - this.minX, h: this.maxY - this.minY};
  }
}

// Where a cubic curve turns along one axis (the ones between 0 and 1 lie on it).
function cubicTurns(p0, p1, p2, p3) {
  // The derivative over 3: a t^2 + b t + c.
  const a = -p0 + 3 * p1 - 3 * p2 + p3;
  const b = 2 * (p0 - 2 * p1 + p2);
  const c = p1 - p0;
  if (Math.abs(a) < 1e-12) return b === 0 ? [] : [-c / b];
  const discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return [];
  const root = Math.sqrt(discriminant);
  return [(-b + root) / (2 * a), (-b - root) / (2 * a)];
}

function cubicAt(p0, p1, p2, p3, t) {
  const u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

function arcBounds(bounds, x0, y0, rx, ry, degrees, large, sweep, x, y) {
  bounds.add(x, y);
  if (x0 === x && y0 === y) return;
  rx = Math.abs(rx);
  ry = Math.abs(ry);
  if (rx === 0 || ry === 0) return;
  // The centre form of an endpoint arc, with its radii scaled up where they cannot reach.
  const phi = degrees * Math.PI / 180;
  const [cos, sin] = [Math.cos(phi), Math.sin(phi)];
  const dx = (x0 - x) / 2, dy = (y0 - y) / 2;
  const x1 = cos * dx + sin * dy, y1 = -sin * dx + cos * dy;
  const reach = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  if (reach > 1) {
    rx *= Math.sqrt(reach);
    ry *= Math.sqrt(reach);
  }
  const top = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  const bottom = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  let factor = Math.sqrt(Math.max(0, top / bottom));
  if (large === sweep) factor = -factor;
  const cx1 = factor * rx * y1 / ry, cy1 = -factor * ry * x1 / rx;
  const cx = cos * cx1 - sin * cy1 + (x0 + x) / 2, cy = sin * cx1 + cos * cy1 + (y0 + y) / 2;
  const angle = (ux, uy, vx, vy) => Math.atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  const start = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
  let span = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
  if (!sweep && span > 0) span -= 2 * Math.PI;
  else if (sweep && span < 0) span += 2 * Math.PI;
  const at = (theta) => [cx + rx * Math.cos(theta) * cos - ry * Math.sin(theta) * sin,
    cy + rx * Math.cos(theta) * sin + ry * Math.sin(theta) * cos];
  // The ellipse's furthest points along each axis, where the arc passes them.
  const turns = [Math.atan2(-ry * sin, rx * cos), Math.atan2(ry * cos, rx * sin)];
  for (const turn of turns) {
    for (const theta of [turn, turn + Math.PI]) {
      // Each turn is met once a revolution: how far it lies from the start in the arc's direction.
      const turning = 2 * Math.PI;
      const from = span > 0 ? (((theta - start) % turning) + turning) % turning
        : -((((start - theta) % turning) + turning) % turning);
      const along = from / span;
      if (along > 0 && along < 1) bounds.add(...at(theta));
    }
  }
}

// The bounds of path data, which it reads whole, refusing what it cannot.
function pathBounds(d) {
  const bounds = new Bounds();
  const counts = {M: 2, L: 2, H: 1, V: 1, C: 6, S: 4, Q: 4, T: 2, A: 7, Z: 0};
  let at = 0;
  let command = '';
  let x = 0, y = 0, startX = 0, startY = 0;
  let controlX = 0, controlY = 0, lastCommand = '';
  const skip = () => {
    while (at < d.length && /[\s,]/.test(d[at])) ++at;
  };
  const read = () => {
    skip();
    const found = numberPattern.exec(d.slice(at));
    if (!found) refuse('path data it cannot read');
    at += found[0].length;
    return Number(found[0]);
  };
  const flag = () => {
    skip();
    if (d[at] !== '0' && d[at] !== '1') refuse('an arc flag it cannot read');
    return d[at++] === '1';
  };
  for (;;) {
    skip();
    if (at >= d.length) break;
    if (/[a-zA-Z]/.test(d[at])) {
      command = d[at++];
      if (!(command.toUpperCase() in counts)) refuse(`the path command ${command}`);
    } else if (command === '' || command.toUpperCase() === 'Z') refuse('path data it cannot read');
    const upper = command.toUpperCase();
    const relative = command !== upper;
    const ox = relative ? x : 0, oy = relative ? y : 0;
    if (upper === 'Z') {
      x = startX;
      y = startY;
      lastCommand = 'Z';
      continue;
    }
    if (upper === 'M') {
      x = ox + read();
      y = oy + read();
      startX = x;
      startY = y;
      bounds.add(x, y);
      // Pairs after a move are lines.
      command = relative ? 'l' : 'L';
    } else if (upper === 'L' || upper === 'H' || upper === 'V') {
      if (upper !== 'V') x = ox + read();
      if (upper !== 'H') y = oy + read();
      bounds.add(x, y);
    } else if (upper === 'Q' || upper === 'T' || upper === 'C' || upper === 'S') {
      // A curve's first control point, which a smooth one reflects from the curve before it.
      let c1x = x, c1y = y, c2x, c2y;
      if (upper === 'Q' || upper === 'C') {
        c1x = ox + read();
        c1y = oy + read();
      } else if ((upper === 'T' ? 'QT' : 'CS').includes(lastCommand)) {
        c1x = 2 * x - controlX;
        c1y = 2 * y - controlY;
      }
      if (upper === 'C' || upper === 'S') {
        c2x = ox + read();
        c2y = oy + read();
      }
      const nx = ox + read(), ny = oy + read();
      let p;
      if (upper === 'Q' || upper === 'T') {
        // As a cubic, whose points between are two thirds of the way to the control point.
        p = [x, y, x + 2 / 3 * (c1x - x), y + 2 / 3 * (c1y - y), nx + 2 / 3 * (c1x - nx), ny + 2 / 3 * (c1y - ny),
          nx, ny];
        controlX = c1x;
        controlY = c1y;
      } else {
        p = [x, y, c1x, c1y, c2x, c2y, nx, ny];
        controlX = c2x;
        controlY = c2y;
      }
      for (const t of [...cubicTurns(p[0], p[2], p[4], p[6]), ...cubicTurns(p[1], p[3], p[5], p[7])])
        if (t > 0 && t < 1) bounds.add(cubicAt(p[0], p[2], p[4], p[6], t), cubicAt(p[1], p[3], p[5], p[7], t));
      x = nx;
      y = ny;
      bounds.add(x, y);
    } else if (upper === 'A') {
      const rx = read(), ry = read(), rotation = read();
      const large = flag(), sweep = flag();
      const nx = ox + read(), ny = oy + read();
      arcBounds(bounds, x, y, rx, ry, rotation, large, sweep, nx, ny);
      x = nx;
      y = ny;
    }
    lastCommand = upper;
  }
  return bounds.box;
}

// A shape's outline and its bounds; null where it draws nothing.
function shape(element) {
  const a = element.attributes;
  const path = new Path2D();
  if (element.name === 'path') {
    if (!a.d || a.d.trim() === '') return null;
    const box = pathBounds(a.d);
    return box && {path: new Path2D(a.d), box};
  }
  if (element.name === 'rect') {
    const x = coordinate(a.x, 0), y = coordinate(a.y, 0);
    const w = coordinate(a.width, 0), h = coordinate(a.height, 0);
    if (!(w > 0 && h > 0)) return null;
    let rx = a.rx !== undefined ? coordinate(a.rx, 0) : undefined;
    let ry = a.ry !== undefined ? coordinate(a.ry, 0) : undefined;
    if (rx === undefined) rx = ry === undefined ? 0 : ry;
    if (ry === undefined) ry = rx;
    rx = Math.min(Math.max(rx, 0), w / 2);
    ry = Math.min(Math.max(ry, 0), h / 2);
    if (rx === 0 || ry === 0) path.rect(x, y, w, h);
    else {
      const quarter = Math.PI / 2;
      path.moveTo(x + rx, y);
      path.lineTo(x + w - rx, y);
      path.ellipse(x + w - rx, y + ry, rx, ry, 0, -quarter, 0);
      path.lineTo(x + w, y + h - ry);
      path.ellipse(x + w - rx, y + h - ry, rx, ry, 0, 0, quarter);
      path.lineTo(x + rx, y + h);
      path.ellipse(x + rx, y + h - ry, rx, ry, 0, quarter, 2 * quarter);
      path.lineTo(x, y + ry);
      path.ellipse(x + rx, y + ry, rx, ry, 0, 2 * quarter, 3 * quarter);
      path.closePath();
    }
    return {path, box: {x, y, w, h}};
  }
  const cx = coordinate(a.cx, 0), cy = coordinate(a.cy, 0);
  const rx = element.name === 'circle' ? coordinate(a.r, 0) : coordinate(a.rx, 0);
  const ry = element.name === 'circle' ? rx : coordinate(a.ry, 0);
  if (!(rx > 0 && ry > 0)) return null;
  path.ellipse(cx, cy, rx, ry, 0, 0, 2 * Math.PI);
  path.closePath();
  return {path, box: {x: cx - rx, y: cy - ry, w: 2 * rx, h: 2 * ry}};
}

function stops(gradient) {
  let last = 0;
  return gradient.children.map((stop) => {
    const a = stop.attributes;
    let offset = a.offset === undefined ? 0 : coordinate(a.offset, 0, true);
    offset = Math.max(last, Math.min(1, Math.max(0, offset)));
    last = offset;
    const opacity = a['stop-opacity'] === undefined ? 1
      : Math.min(1, Math.max(0, number(a['stop-opacity'], 'an opacity')));
    return [offset, colour(a['stop-color'] === undefined ? '#000' : a['stop-color'], opacity)];
  });
}

// How a shape is painted with a fill or stroke: {style} to paint as it lies, or {style, box} to paint in the
// shape's bounds as a unit square; null where nothing is painted.
function paint(value, box, gradients, stroking) {
  if (value === 'none') return null;
  const link = /^url\(\s*#([^)\s]+)\s*\)$/.exec(value.trim());
  if (!link) return {style: colour(value)};
  const gradient = gradients[link[1]];
  if (!gradient) refuse(`no gradient ${link[1]}`);
  const list = stops(gradient);
  if (list.length === 0) return null;
  if (list.length === 1) return {style: list[0][1]};
  const a = gradient.attributes;
  const bounded = a.gradientUnits === undefined || a.gradientUnits === 'objectBoundingBox';
  if (!bounded && a.gradientUnits !== 'userSpaceOnUse') refuse(`gradientUnits ${a.gradientUnits}`);
  // A gradient over bounds of no width or height paints nothing.
  if (bounded && !(box.w > 0 && box.h > 0)) return null;
  // Left out, a coordinate is a share of the bounds, or of the picture in user space, which our art never leaves out.
  const given = (text, share) => text !== undefined ? coordinate(text, 0, bounded)
    : bounded ? share : refuse('a user-space gradient without all its coordinates');
  const context = offscreen.context;
  const fill = (style) => {
    for (const [offset, stop] of list) style.addColorStop(offset, stop);
    return style;
  };
  if (gradient.name === 'linearGradient') {
    let x1 = given(a.x1, 0), y1 = given(a.y1, 0);
    let x2 = given(a.x2, 1), y2 = given(a.y2, 0);
    const dx = x2 - x1, dy = y2 - y1;
    if (dx === 0 && dy === 0) return {style: list[list.length - 1][1]};
    if (bounded) {
      // The gradient runs across the bounds as a unit square; squeezed to the bounds, its lines of one colour stay
      // straight but lean, which a gradient along the steepest way up in the shape's own space gives exactly.
      const length = dx * dx + dy * dy;
      const gx = dx / box.w / length, gy = dy / box.h / length;
      const g2 = gx * gx + gy * gy;
      x1 = box.x + box.w * x1;
      y1 = box.y + box.h * y1;
      x2 = x1 + gx / g2;
      y2 = y1 + gy / g2;
    }
    return {style: fill(context.createLinearGradient(x1, y1, x2, y2))};
  }
  const cx = given(a.cx, 0.5), cy = given(a.cy, 0.5), r = given(a.r, 0.5);
  if (!(r > 0)) return {style: list[list.length - 1][1]};
  if (!bounded) return {style: fill(context.createRadialGradient(cx, cy, 0, cx, cy, r))};
  if (box.w === box.h)
    return {style: fill(context.createRadialGradient(box.x + cx * box.w, box.y + cy * box.h, 0,
      box.x + cx * box.w, box.y + cy * box.h, r * box.w))};
  // Round in the unit square, so an ellipse over bounds that are not square: painted there, the outline taken there.
  if (stroking) refuse('a stroke with a radial gradient over bounds that are not square');
  return {style: fill(context.createRadialGradient(cx, cy, 0, cx, cy, r)), box};
}

const offscreen = {canvas: null, context: null};

function draw(svg, width, height) {
  const a = svg.attributes;
  const naturalWidth = coordinate(a.width, undefined), naturalHeight = coordinate(a.height, undefined);
  if (!(naturalWidth > 0 && naturalHeight > 0)) refuse('the picture has no size');
  // The size the game's own rasteriser gives: the picture fitted inside the size asked, rounded up, in floats.
  const scale = Math.fround(Math.min(Math.fround(width / naturalWidth), Math.fround(height / naturalHeight)));
  const w = Math.ceil(Math.fround(naturalWidth * scale));
  const h = Math.ceil(Math.fround(naturalHeight * scale));
  if (!(w > 0 && h > 0)) refuse('the picture is drawn at no size');
  const drawnWidth = naturalWidth * scale, drawnHeight = naturalHeight * scale;
  let view = [0, 0, naturalWidth, naturalHeight];
  check(svg, false);
  if (a.viewBox !== undefined) {
    view = numbers(a.viewBox, 'a view box');
    if (view.length !== 4 || !(view[2] > 0 && view[3] > 0)) refuse('the view box');
  }
  // The view box fitted inside the picture and centred, as a picture without preserveAspectRatio is.
  const fit = Math.min(drawnWidth / view[2], drawnHeight / view[3]);
  const base = [fit, 0, 0, fit, (drawnWidth - view[2] * fit) / 2 - view[0] * fit,
    (drawnHeight - view[3] * fit) / 2 - view[1] * fit];

  const gradients = {};
  const collect = (element) => {
    if (element.name.endsWith('Gradient') && element.attributes.id !== undefined)
      gradients[element.attributes.id] = element;
    element.children.forEach(collect);
  };
  collect(svg);

  const canvas = new OffscreenCanvas(w, h);
  const context = canvas.getContext('2d', {willReadFrequently: true});
  if (!context) refuse('no canvas to draw in');
  offscreen.canvas = canvas;
  offscreen.context = context;
  const layers = [context];
  const inherited = {fill: '#000', stroke: 'none', 'stroke-width': '1', 'stroke-linecap': 'butt',
    'stroke-linejoin': 'miter', 'stroke-dasharray': 'none', 'fill-rule': 'nonzero'};

  const walk = (element, matrix, style) => {
    if (element.name === 'defs' || element.name.endsWith('Gradient')) return;
    const own = {...style};
    for (const key of Object.keys(inherited))
      if (element.attributes[key] !== undefined) own[key] = element.attributes[key];
    const at = multiply(matrix, transform(element.attributes.transform));
    const opacity = element.attributes.opacity === undefined ? 1
      : Math.min(1, Math.max(0, number(element.attributes.opacity, 'an opacity')));
    if (opacity === 0) return;
    const group = element.name === 'svg' || element.name === 'g';
    const outline = group ? null : shape(element);
    if (!group && !outline) return;
    const fill = outline && paint(own.fill, outline.box, gradients, false);
    const strokeWidth = number(own['stroke-width'], 'a stroke width');
    const stroke = outline && strokeWidth > 0 ? paint(own.stroke, outline.box, gradients, true) : null;
    // A group, or a shape both filled and stroked, fades as one layer; a single paint fades by itself.
    const layered = opacity < 1 && (group || (fill && stroke));
    let into = layers[layers.length - 1];
    if (layered) {
      into = new OffscreenCanvas(w, h).getContext('2d');
      layers.push(into);
    }
    if (group) for (const child of element.children) walk(child, at, own);
    else {
      into.globalAlpha = layered ? 1 : opacity;
      if (fill) {
        const rule = own['fill-rule'] === 'evenodd' ? 'evenodd' : 'nonzero';
        if (fill.box) {
          const b = fill.box;
          into.setTransform(...multiply(at, [b.w, 0, 0, b.h, b.x, b.y]));
          const squeezed = new Path2D();
          squeezed.addPath(outline.path, {a: 1 / b.w, b: 0, c: 0, d: 1 / b.h, e: -b.x / b.w, f: -b.y / b.h});
          into.fillStyle = fill.style;
          into.fill(squeezed, rule);
        } else {
          into.setTransform(...at);
          into.fillStyle = fill.style;
          into.fill(outline.path, rule);
        }
      }
      if (stroke) {
        into.setTransform(...at);
        into.lineWidth = strokeWidth;
        const cap = own['stroke-linecap'], join = own['stroke-linejoin'];
        if (!['butt', 'round', 'square'].includes(cap)) refuse(`stroke-linecap ${cap}`);
        if (!['miter', 'round', 'bevel'].includes(join)) refuse(`stroke-linejoin ${join}`);
        into.lineCap = cap;
        into.lineJoin = join;
        into.miterLimit = 4;
        const dashes = own['stroke-dasharray'] === 'none' ? [] : numbers(own['stroke-dasharray'], 'a dash');
        if (dashes.some((dash) => dash < 0)) refuse('a negative dash');
        into.setLineDash(dashes.length % 2 ? [...dashes, ...dashes] : dashes);
        into.strokeStyle = stroke.style;
        into.stroke(outline.path);
        into.setLineDash([]);
      }
      into.globalAlpha = 1;
    }
    if (layered) {
      layers.pop();
      const under = layers[layers.length - 1];
      under.setTransform(1, 0, 0, 1, 0, 0);
      under.globalAlpha = opacity;
      under.drawImage(into.canvas, 0, 0);
      under.globalAlpha = 1;
    }
  };
  walk(svg, base, inherited);
  // The picture shows only inside its own edges, which need not fall on a pixel's: a clip would take the last pixel
  // whole or not at all, where this keeps the share of it that the picture covers.
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.globalCompositeOperation = 'destination-in';
  context.fillStyle = '#000';
  context.fillRect(0, 0, drawnWidth, drawnHeight);
  return {context, w, h};
}

// The picture's pixels padded for the atlas, from the canvas's straight RGBA.
function padded(rgba, w, h) {
  const paddedWidth = w + 2;
  const out = new Uint32Array(paddedWidth * (h + 2));
  let r = 0, g = 0, b = 0, n = 0;
  const add = (next) => {
    if (next >>> 24 === 0) return;
    r += next & 255;
    g += (next >>> 8) & 255;
    b += (next >>> 16) & 255;
    ++n;
  };
  for (let y = 0; y < h; ++y) {
    const row = y * w;
    const into = (y + 1) * paddedWidth + 1;
    for (let x = 0; x < w; ++x) {
      let v = rgba[row + x];
      if (v >>> 24 === 0) {
        // A clear pixel takes the colour of the drawn ones beside it, so that filtering shows no dark rim.
        r = g = b = n = 0;
        if (x > 0) add(rgba[row + x - 1]);
        if (x + 1 < w) add(rgba[row + x + 1]);
        if (y > 0) add(rgba[row - w + x]);
        if (y + 1 < h) add(rgba[row + w + x]);
        v = n > 0 ? ((r / n) | 0) | (((g / n) | 0) << 8) | (((b / n) | 0) << 16) : 0;
      }
      out[into + x] = ((v & 0xff00ff00) | ((v & 255) << 16) | ((v >>> 16) & 255)) >>> 0;
    }
    out[into - 1] = out[into];
    out[into + w] = out[into + w - 1];
  }
  out.copyWithin(0, paddedWidth, 2 * paddedWidth);
  out.copyWithin((h + 1) * paddedWidth, h * paddedWidth, (h + 1) * paddedWidth);
  return {pixels: out, width: paddedWidth, height: h + 2};
}

// The page learns first whether pictures can be drawn here at all.
self.postMessage({ready: usable});

self.addEventListener('message', (event) => {
  const {id, svg, width, height} = event.data;
  try {
    if (!usable) refuse('no canvas in a worker here');
    const drawn = draw(parse(new TextDecoder().decode(svg)), width, height);
    const rgba = new Uint32Array(drawn.context.getImageData(0, 0, drawn.w, drawn.h).data.buffer);
    const answer = padded(rgba, drawn.w, drawn.h);
    self.postMessage({id, pixels: answer.pixels, width: answer.width, height: answer.height}, [answer.pixels.buffer]);
  } catch (error) {
    self.postMessage({id, error: String(error && error.message || error), refused: error instanceof Refused});
  } finally {
    offscreen.canvas = offscreen.context = null;
  }
});
