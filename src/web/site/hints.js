// Hints on the board: the cells a hint's step rests on and those it settles, a legend for the
// two, and each guess's cases still open after the hints given. The game's rules and every
// hint's sentence come from the core (web_play); this only draws them.

export const WORDS = {
  'zh-Hant': {
    hint: (text) => `提示：${text}`,
    restsOn: '這一步根據的格子',
    changes: '這一步定出對錯的格子',
    legend: '提示的標示',
    cases: '每人剩下的可能',
    caseCount: (label, count) => `${label}：剩 ${count} 種可能`,
    pairJoint: '；',
  },
  en: {
    hint: (text) => `Hint: ${text}`,
    restsOn: 'cells this step rests on',
    changes: 'cells whose right or wrong it settles',
    legend: 'What the hint highlights',
    cases: 'Cases left for each guess',
    caseCount: (label, count) => `${label}: ${count} ${count === 1 ? 'case' : 'cases'} left`,
    pairJoint: '; ',
  },
};

// A hint's log line; the answer after the last step is the page's answer entry.
export const hintEntryText = (shown, language) => WORDS[language].hint(shown.text.trim());

// The cells to highlight for the latest hint, as "guess,position" keys: a pointer shows only
// where to look, the whole step also what it settles.
export function hintCells(shown) {
  const key = ([g, p]) => `${g},${p}`;
  const restsOn = new Set((shown?.restsOn ?? []).map(key));
  const changes = new Set(shown?.kind === 'step' ? shown.changes.map(key) : []);
  return { restsOn, changes };
}

function ensure(id, tag, after) {
  let node = document.getElementById(id);
  if (!node) {
    node = document.createElement(tag);
    node.id = id;
    after.after(node);
  }
  return node;
}

function swatch(className, text) {
  const item = document.createElement('span');
  item.className = `legend-item ${className}`;
  const sample = document.createElement('span');
  sample.className = 'legend-swatch';
  sample.setAttribute('aria-hidden', 'true');
  item.append(sample, text);
  return item;
}

// The legend under the board while a hint highlights cells, and the open cases of each guess.
export function renderHintAids({ board, view, shown, labels, language }) {
  const words = WORDS[language];
  const { restsOn, changes } = hintCells(shown);
  const legend = ensure('hint-legend', 'p', board);
  // A named group: a paragraph itself may carry no name.
  legend.setAttribute('role', 'group');
  legend.setAttribute('aria-label', words.legend);
  legend.hidden = restsOn.size === 0 && changes.size === 0;
  legend.replaceChildren(
    ...(restsOn.size ? [swatch('rests-on', words.restsOn)] : []),
    ...(changes.size ? [swatch('changes', words.changes)] : []),
  );
  // Below the buttons: the code field stays a few Tab presses from the board.
  const cases = ensure('cases', 'div', board.closest('section').querySelector('.actions'));
  cases.hidden = !view;
  if (!view) return;
  const open = new Set([...cases.querySelectorAll('details[open]')].map((node) => node.dataset.guess));
  const heading = Object.assign(document.createElement('p'), { className: 'cases-title', textContent: words.cases });
  cases.replaceChildren(heading, ...view.cases.map((guess, g) => {
    const details = document.createElement('details');
    details.dataset.guess = String(g);
    details.open = open.has(String(g));
    const summary = document.createElement('summary');
    summary.textContent = words.caseCount(labels[g], guess.count);
    const list = Object.assign(document.createElement('p'), { textContent: guess.texts.join(words.pairJoint) });
    details.append(summary, list);
    return details;
  }));
}
