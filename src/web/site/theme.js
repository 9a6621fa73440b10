// Light or dark: the system's choice until the player picks one with the switch, which this
// browser then remembers. html[data-theme] holds a pick; style.css reads it.

const KEY = 'safe-puzzle.theme';
const system = window.matchMedia('(prefers-color-scheme: dark)');

function stored() {
  try {
    const value = localStorage.getItem(KEY);
    return value === 'dark' || value === 'light' ? value : null;
  } catch {
    return null; // storage blocked: the system's choice
  }
}

let choice = stored();

const isDark = () => (choice ?? (system.matches ? 'dark' : 'light')) === 'dark';

function show(button) {
  if (choice) document.documentElement.dataset.theme = choice;
  else delete document.documentElement.dataset.theme;
  button.setAttribute('aria-pressed', String(isDark()));
}

// The switch is a toggle button: pressed while the page is dark.
export function setUpTheme(button) {
  button.addEventListener('click', () => {
    choice = isDark() ? 'light' : 'dark';
    try {
      localStorage.setItem(KEY, choice);
    } catch {
      // kept for this visit only
    }
    show(button);
  });
  system.addEventListener('change', () => show(button));
  show(button);
}
