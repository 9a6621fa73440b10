// A button beside each link the page shows ([data-share] names the link): the system's share
// sheet where the browser has one, the clipboard otherwise, and a line beside the button that
// says what happened, in the page's language.
const SHOWN_FOR_MS = 5000;

async function copy(url, words = LINK_WORDS) {
  try {
    await navigator.clipboard.writeText(url);
    return words.copied;
  } catch {
    return words.notCopied;
  }
}

const LINK_WORDS = { shared: 'linkShared', copied: 'linkCopied', notCopied: 'linkNotCopied' };
const RESULT_WORDS = { shared: 'resultShared', copied: 'resultCopied', notCopied: 'resultNotCopied' };

// A share sheet the player closes is no failure, and needs no word; one that fails copies.
async function share(url) {
  try {
    await navigator.share({ title: document.title, url });
    return 'linkShared';
  } catch (error) {
    return error.name === 'AbortError' ? null : copy(url);
  }
}

// A text to share (the daily result): through the share sheet or the clipboard, as a link is;
// the name of the page's words for what happened, or null when the player closed the sheet.
export async function shareText(text) {
  if (typeof navigator.share !== 'function') return copy(text, RESULT_WORDS);
  try {
    await navigator.share({ text });
    return RESULT_WORDS.shared;
  } catch (error) {
    return error.name === 'AbortError' ? null : copy(text, RESULT_WORDS);
  }
}

// `texts()` gives the page's texts in its current language.
export function installShare(texts) {
  const canShare = typeof navigator.share === 'function';
  for (const button of document.querySelectorAll('[data-share]')) {
    button.dataset.text = canShare ? 'shareLink' : 'copyLink';
    const status = button.nextElementSibling;
    let timer;
    button.addEventListener('click', async () => {
      const url = document.getElementById(button.dataset.share).href;
      const said = await (canShare ? share(url) : copy(url));
      if (!said) return;
      status.textContent = texts()[said];
      clearTimeout(timer);
      timer = setTimeout(() => { status.textContent = ''; }, SHOWN_FOR_MS);
    });
  }
}
