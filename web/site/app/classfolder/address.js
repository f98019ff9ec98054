// The class folder's address: where it is, and whether Lexova may use it. The folder must be
// served from the page's own origin, so that the browser's own login (HTTP authentication, or
// the school's sign-on in front of the server) covers both and Lexova never holds a password;
// outside this computer (localhost), only over https.

const SETTING = 'lexova-class-folder';
const LOCAL_HOSTS = ['localhost', '127.0.0.1', '[::1]'];

// The class/ folder beside the site, which the server package serves.
export function defaultAddress() {
  return new URL('class/', location.href).href;
}

// The folder's URL for an address as typed, or throws an Error that says why it cannot be used.
export function classFolderUrl(typed) {
  let url;
  try {
    url = new URL(typed.trim(), location.href);
  } catch {
    throw new Error('that is not a web address');
  }
  if (url.origin !== location.origin)
    throw new Error(
      `the class folder must be on the same server as this page (${location.origin}), ` +
        'so that the browser signs in to both at once',
    );
  if (url.protocol !== 'https:' && !LOCAL_HOSTS.includes(url.hostname))
    throw new Error('a class folder on another computer is used over https:// only');
  if (url.search || url.hash || url.username || url.password)
    throw new Error('the address of a class folder has no ?, # or login in it');
  if (!url.pathname.endsWith('/')) url.pathname += '/';
  return url.href;
}

// The folder this device is connected to, or null.
export function connectedFolder() {
  return localStorage.getItem(SETTING);
}

export function rememberFolder(url) {
  if (url) localStorage.setItem(SETTING, url);
  else localStorage.removeItem(SETTING);
}
